// Times the start of a program that finds many purge journals left behind (every purge or restore whose
// history save failed leaves one): loading the history with them, then the save that takes them in, as
// the scanner does when it is made. Runs under the usual open-file limit of a desktop session (1,024).
// Each round writes the journals afresh in a temporary data home; prints every round and the best.
// Usage: bench_HistoryJournalsBench [journals, default 3000] [records per journal, default 4] [rounds, default 3]
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

// `journals` journals of purges whose process is gone, each one batch of `perJournal` records.
bool writeJournals(const QString& root, int journals, int perJournal) {
    const QString folder = root + QStringLiteral("/Kestrale");
    if (!QDir().mkpath(folder)) return false;
    for (int j = 0; j < journals; ++j) {
        const QUuid batch = QUuid::createUuid();
        QByteArray lines;
        for (int r = 0; r < perJournal; ++r) {
            const QString name = QStringLiteral("file-%1-%2").arg(j).arg(r);
            const PurgeHistoryRecord record{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                            batch,
                                            name,
                                            QUrl::fromLocalFile(QStringLiteral("/home/u/Downloads/") + name),
                                            QUrl::fromLocalFile(root + QStringLiteral("/Trash/files/") + name),
                                            4096,
                                            Date{7.0e8 + j},
                                            QStringLiteral("files")};
            lines += QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact) + '\n';
        }
        QFile file(folder + QStringLiteral("/purge-history.") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                   QStringLiteral(".pending"));
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size()) return false;
    }
    return true;
}

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QCoreApplication app(argc, argv);
    const int journals = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int perJournal = argc > 2 ? std::atoi(argv[2]) : 4;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (journals < 1 || perJournal < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [journals] [records per journal] [rounds]\n", argv[0]);
        return 2;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }

    double best = 1e30;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir root;
        if (!root.isValid() || !writeJournals(root.path(), journals, perJournal)) {
            std::fprintf(stderr, "could not write the journals\n");
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        PurgeHistoryStore::LoadedHistory loaded = PurgeHistoryStore::loadHistory(root.path());
        const double loadMs = msSince(timer);
        const int error = PurgeHistoryStore::saveRecords(loaded.records, root.path(), &loaded.base);
        const double startMs = msSince(timer);
        best = std::min(best, startMs);

        const bool left = PendingHistoryJournal::leftBehind(root.path());
        const qsizetype kept = PurgeHistoryStore::loadRecords(root.path()).size();
        std::printf("round %d: %d journals of %d records: load %s ms, save %s ms, start %s ms; save error %d, "
                    "journals left %s, records kept %s\n",
                    round, journals, perJournal, qPrintable(BenchText::fixed(loadMs)),
                    qPrintable(BenchText::fixed(startMs - loadMs)), qPrintable(BenchText::fixed(startMs)), error,
                    left ? "yes" : "no", BenchText::integer(kept).c_str());
        if (error != 0 || left) return 1;
    }
    std::printf("best start %s ms (open-file limit %s)\n", qPrintable(BenchText::fixed(best)),
                BenchText::integer(static_cast<std::int64_t>(limit.rlim_cur)).c_str());
    return 0;
}
