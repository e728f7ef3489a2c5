// Times what a scan does most: measuring many small folders, several at once on the global pool (as
// the rule cards do). Prints the sum of the sizes, so two builds can be checked to agree, and the best
// wall time of a few rounds.
// Usage: bench_SmallFoldersBench <tree> [depth of the folders measured, default 3]
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/measure/DirectoryMeasure.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

// Every folder exactly `depth` levels below `root` (links not followed).
void collect(const QString& folder, int depth, std::vector<QUrl>& out) {
    if (depth == 0) {
        out.push_back(QUrl::fromLocalFile(folder));
        return;
    }
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) collect(it.next(), depth - 1, out);
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <tree> [depth]\n", argv[0]);
        return 2;
    }
    std::vector<QUrl> folders;
    collect(QFile::decodeName(argv[1]), argc > 2 ? std::atoi(argv[2]) : 3, folders);

    std::atomic<qint64> sum{0};
    const double bestMs = BenchText::bestOfMs(5, [&] {
        sum = 0;
        QtConcurrent::blockingMap(folders, [&sum](const QUrl& url) { sum += DirectoryMeasure::directorySize(url, 4); });
    });
    std::printf("%zu folders, %lld bytes, best %s ms\n", folders.size(), static_cast<long long>(sum.load()),
                qPrintable(BenchText::fixed(bestMs)));
    return 0;
}
