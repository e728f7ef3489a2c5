// Times folder measurement on a synthetic tree against `du`, which walks the same tree with fts.
// Usage: bench_DirectorySizeBench [files] [root-folder]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <functional>
#include <cstdio>
#include <unistd.h>

#include "core/measure/DirectoryMeasure.h"
#include "support/BenchText.h"
#include "platform/ProcessSetup.h"

namespace {

// Folders ten wide, files spread over them, some hard links and symbolic links among them.
void buildTree(const QString& root, int files) {
    const QByteArray payload(3000, 'k');
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/d%2/e%3/f%4").arg(root).arg(i % 10).arg((i / 10) % 10).arg((i / 100) % 30);
        if (i % 100 < 10) QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/file%1.bin").arg(i);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(payload.constData(), (i % 7 + 1) * 400);
        f.close();
        if (i % 97 == 0) ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + QStringLiteral(".hard")).constData());
        if (i % 89 == 0) ::symlink("..", QFile::encodeName(path + QStringLiteral(".link")).constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir temp;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path() + QStringLiteral("/tree");
    if (argc <= 2) buildTree(root, files);

    qint64 ours = 0;
    const double oursMs = BenchText::bestOfMs(5, [&] { ours = DirectoryMeasure::directorySize(QUrl::fromLocalFile(root), 1000); });

    QByteArray duOut;
    const double duMs = BenchText::bestOfMs(5, [&] {
        QProcess du;
        du.start(QStringLiteral("/usr/bin/du"), {QStringLiteral("-s"), QStringLiteral("-B1"), root});
        du.waitForFinished(-1);
        duOut = du.readAllStandardOutput();
    });

    std::printf("tree: %s (%d files)\n", qPrintable(root), files);
    std::printf("directorySize: %lld bytes in %s ms\n", static_cast<long long>(ours), qPrintable(BenchText::fixed(oursMs)));
    std::printf("du -s -B1:     %s bytes in %s ms (counts folders too)\n", duOut.split('\t').value(0).constData(),
                qPrintable(BenchText::fixed(duMs)));
    std::printf("du time / our time: %s\n", qPrintable(BenchText::fixed(duMs / oursMs)));
    return 0;
}
