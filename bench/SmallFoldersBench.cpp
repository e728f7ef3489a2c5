// Times what a scan does most: measuring many small folders, several at once on the global pool (as
// the rule cards do). Prints the sum of the sizes, so two builds can be checked to agree, and the best
// wall time of a few rounds.
// Usage: bench_SmallFoldersBench <tree> [depth of the folders measured, default 3]
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/measure/DirectoryMeasure.h"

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
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <tree> [depth]\n", argv[0]);
        return 2;
    }
    std::vector<QUrl> folders;
    collect(QFile::decodeName(argv[1]), argc > 2 ? std::atoi(argv[2]) : 3, folders);

    std::atomic<qint64> sum{0};
    double bestMs = 1e30;
    for (int round = 0; round < 5; ++round) {
        sum = 0;
        QElapsedTimer timer;
        timer.start();
        QtConcurrent::blockingMap(folders, [&sum](const QUrl& url) { sum += DirectoryMeasure::directorySize(url, 4); });
        bestMs = std::min(bestMs, timer.nsecsElapsed() / 1e6);
    }
    char ms[32];
    const auto written = std::to_chars(ms, ms + sizeof ms - 1, bestMs, std::chars_format::fixed, 2);
    *written.ptr = '\0';
    std::printf("%zu folders, %lld bytes, best %s ms\n", folders.size(), static_cast<long long>(sum.load()), ms);
    return 0;
}
