// Measures a whole tree with the folder measurement every size in the program rests on, once, and
// prints the allocated bytes. Called by bench/run.sh next to `du -s -B1`.
// Usage: bench_MeasureDriver <folder>
#include <QFile>
#include <QUrl>
#include <climits>
#include <cstdio>

#include "core/measure/DirectoryMeasure.h"
#include "platform/ProcessSetup.h"

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const qint64 bytes = DirectoryMeasure::directorySize(QUrl::fromLocalFile(QFile::decodeName(argv[1])), INT_MAX);
    std::printf("%lld\n", static_cast<long long>(bytes));
    return 0;
}
