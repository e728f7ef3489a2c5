// Times the explorer's one-folder listing (sub-folders measured in parallel) against measuring the
// same sub-folders one by one and against `du -d 1`, on a synthetic tree, and checks that the
// parallel listing gives exactly the one-by-one result.
// Usage: bench_FolderListingBench [files] [root-folder]  (the tree is built there unless it exists)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include "core/measure/DirectoryMeasure.h"
#include "support/BenchText.h"
#include "explorer/engine/FolderListing.h"
#include "platform/ProcessSetup.h"

namespace {

// Sixteen top-level folders of unequal weight, each a few levels deep.
void buildTree(const QString& root, int files) {
    const QByteArray payload(64 * 1024, 'k');
    for (int i = 0; i < files; ++i) {
        const int top = (i % 31) % 16;  // uneven spread: one folder holds half the share of the others
        const QString folder = QStringLiteral("%1/top%2/a%3/b%4").arg(root).arg(top).arg(i % 7).arg(i % 13);
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/file%1.bin").arg(i));
        if (f.open(QIODevice::WriteOnly)) f.write(payload.constData(), 2000 + (i % 29) * 2048);
    }
}

// What a one-by-one listing would give: each direct entry measured in turn.
ExplorerEngine::DirectoryInspection sequentialListing(const QString& root) {
    ExplorerEngine::DirectoryInspection result;
    const QStringList names =
        QDir(root).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                             QDir::Unsorted);
    QList<ExplorerNode> kept;
    for (const QString& name : names) {
        const qint64 size = DirectoryMeasure::directorySize(QUrl::fromLocalFile(root + u'/' + name),
                                                            ExplorerEngine::kFolderMeasureDepth);
        if (size < ExplorerEngine::kMinimumEntryBytes) continue;
        result.totalBytes += size;
        ExplorerNode node;
        node.name = name;
        node.sizeBytes = size;
        kept.append(node);
    }
    result.children = kept;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 60000;
    QTemporaryDir temp;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path() + QStringLiteral("/tree");
    if (!QDir(root).exists()) buildTree(root, files);  // a given folder that exists is measured as it is
    const QUrl rootUrl = QUrl::fromLocalFile(root);

    ExplorerEngine::DirectoryInspection parallel;
    const double parallelMs = BenchText::bestOfMs(5, [&] { parallel = ExplorerEngine::inspectDirectory(rootUrl, 32); });
    ExplorerEngine::DirectoryInspection sequential;
    const double sequentialMs = BenchText::bestOfMs(5, [&] { sequential = sequentialListing(root); });

    bool same = parallel.totalBytes == sequential.totalBytes;
    for (const ExplorerNode& node : parallel.children) {
        const auto match = std::find_if(sequential.children.cbegin(), sequential.children.cend(),
                                        [&node](const ExplorerNode& s) { return s.name == node.name; });
        same = same && match != sequential.children.cend() && match->sizeBytes == node.sizeBytes;
    }

    const double duMs = BenchText::bestOfMs(5, [&] {
        QProcess du;
        du.start(QStringLiteral("/usr/bin/du"), {QStringLiteral("-d"), QStringLiteral("1"), QStringLiteral("-B1"), root});
        du.waitForFinished(-1);
    });

    std::printf("tree: %s (%d files)\n", qPrintable(root), files);
    std::printf("inspectDirectory (parallel): %lld bytes in %s ms, %lld entries\n",
                static_cast<long long>(parallel.totalBytes), qPrintable(BenchText::fixed(parallelMs)),
                static_cast<long long>(parallel.children.size()));
    std::printf("one by one:                  %lld bytes in %s ms\n", static_cast<long long>(sequential.totalBytes),
                qPrintable(BenchText::fixed(sequentialMs)));
    std::printf("du -d 1 -B1:                 %s ms\n", qPrintable(BenchText::fixed(duMs)));
    std::printf("same result as one by one: %s\n", same ? "yes" : "NO");
    std::printf("one-by-one time / parallel time: %s\n", qPrintable(BenchText::fixed(sequentialMs / parallelMs)));
    std::printf("du time / parallel time: %s\n", qPrintable(BenchText::fixed(duMs / parallelMs)));
    return same ? 0 : 1;
}
