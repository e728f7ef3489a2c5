// Lists one folder with the folder-size explorer's engine (every child measured) and prints each
// kept child's size and name, largest first. Called by bench/run.sh next to `gdu` and `ncdu`. The
// global thread pool the listing measures on needs no application object, so none is made: the peak
// memory shows the listing's own, over a plain Qt process.
// Usage: bench_ListingDriver <folder>
#include <QFile>
#include <QUrl>
#include <cstdio>

#include "explorer/engine/FolderListing.h"
#include "platform/ProcessSetup.h"

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const auto inspection =
        ExplorerEngine::inspectDirectory(QUrl::fromLocalFile(QFile::decodeName(argv[1])), 1'000'000);
    std::printf("%lld total\n", static_cast<long long>(inspection.totalBytes));
    for (const ExplorerNode& node : inspection.children) {
        std::printf("%lld %s\n", static_cast<long long>(node.sizeBytes), QFile::encodeName(node.name).constData());
    }
    return 0;
}
