#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <numeric>

#include "HomeFixture.h"
#include "OrdinaryUser.h"
#include "RawNames.h"
#include "UnreadableTree.h"
#include "explorer/engine/FolderListing.h"
#include "platform/Cancellation.h"
#include "platform/text/Decimal.h"

using ExplorerEngine::DirectoryInspection;
using ExplorerEngine::inspectDirectory;

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

// Names of the direct entries in the order the file system lists them.
QStringList listingOrder(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Unsorted);
}

QMap<QString, qint64> sizesByName(const DirectoryInspection& inspection) {
    QMap<QString, qint64> sizes;
    for (const ExplorerNode& node : inspection.children) sizes.insert(node.name, node.sizeBytes);
    return sizes;
}

}  // namespace

// One folder holding every kind of entry the listing has to decide about.
TEST(FolderListing, KeepsMeasuresAndSkipsEntries) {
    HomeFixture home;
    const QString root = home.mkdir("Root");
    home.writeFile("Root/big.bin", 3 * MiB);
    home.writeFile("Root/edge.bin", 524288);          // exactly 128 blocks of 4 KiB: kept
    home.writeFile("Root/under.bin", 524288 - 4096);  // one block short: dropped
    {
        // A sparse 10 MiB file occupies no blocks and is dropped.
        QFile sparse(home.path("Root/sparse.img"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(10 * MiB));
    }
    home.writeFile("Root/.Trash/inside", 2 * MiB);    // skipped by name
    home.writeFile("Root/.DS_Store", MiB);            // skipped by name
    home.writeFile("Root/.trash/inside", MiB + 4096); // other case: an ordinary hidden folder
    home.writeFile("Root/.cache/blob", 2 * MiB + 8192);
    home.writeFile("Elsewhere/huge", 5 * MiB);
    home.symlink(home.path("Elsewhere"), "Root/linked-folder");
    home.symlink(home.path("Elsewhere/huge"), "Root/linked-file");
    // Depth: a folder is measured whole, well below the seven levels other measurements stop at.
    home.writeFile("Root/deep/1/2/3/4/5/6/seventh", 600 * KiB);
    home.writeFile("Root/deep/1/2/3/4/5/6/7/eighth", 2 * MiB);
    // Hard links count once inside one folder, but in each sibling folder that holds one.
    home.writeFile("Root/linked/a", 700 * KiB);
    home.hardLink("Root/linked/a", "Root/linked/b");
    home.hardLink("Root/linked/a", "Root/sibling/c");
    home.writeFile("Root/café/x", 900 * KiB);
    home.setModified("Root/big.bin", Date{700000000.0});

    const auto alloc = [&home](const QString& relative) { return HomeFixture::allocatedSize(home.path(relative)); };
    ASSERT_EQ(alloc("Root/edge.bin"), 524288) << "the fixture assumes 4 KiB blocks";
    ASSERT_EQ(alloc("Root/sparse.img"), 0);

    const QMap<QString, qint64> expected = {
        {"big.bin", alloc("Root/big.bin")},
        {"edge.bin", 524288},
        {".trash", alloc("Root/.trash/inside")},
        {".cache", alloc("Root/.cache/blob")},
        {"deep", alloc("Root/deep/1/2/3/4/5/6/seventh") + alloc("Root/deep/1/2/3/4/5/6/7/eighth")},
        {"linked", alloc("Root/linked/a")},
        {"sibling", alloc("Root/linked/a")},
        {"café", alloc("Root/café/x")},
    };

    const DirectoryInspection result = inspectDirectory(QUrl::fromLocalFile(root), 32);
    EXPECT_EQ(sizesByName(result), expected);
    EXPECT_EQ(result.totalBytes, std::accumulate(expected.cbegin(), expected.cend(), qint64{0}));

    for (qsizetype i = 1; i < result.children.size(); ++i) {
        EXPECT_GE(result.children[i - 1].sizeBytes, result.children[i].sizeBytes);
    }
    for (const ExplorerNode& node : result.children) {
        EXPECT_EQ(node.id, root + "/" + node.name);
        EXPECT_EQ(node.url, QUrl::fromLocalFile(node.id));
        EXPECT_EQ(node.isDirectory, !node.name.endsWith(".bin")) << node.name.toStdString();
        EXPECT_DOUBLE_EQ(node.fractionOfParent, double(node.sizeBytes) / double(result.totalBytes));
        EXPECT_FALSE(node.sizeIsLowerBound) << node.name.toStdString();
    }
    EXPECT_FALSE(result.totalIsLowerBound());
    EXPECT_EQ(result.children.first().name, "big.bin");
    EXPECT_DOUBLE_EQ(result.children.first().modifiedDate.secondsSince2001, 700000000.0);
}

TEST(FolderListing, CutsToMaxEntriesButTotalsEveryKeptEntry) {
    HomeFixture home;
    const QString root = home.mkdir("Many");
    qint64 total = 0;
    for (int i = 0; i < 40; ++i) {
        // Distinct sizes so that the order is fixed: 512 KiB plus i blocks.
        const QString name = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
        home.writeFile("Many/" + name, 524288 + i * 4096);
        total += HomeFixture::allocatedSize(home.path("Many/" + name));
    }

    const DirectoryInspection result = inspectDirectory(QUrl::fromLocalFile(root), 32);
    EXPECT_EQ(result.totalBytes, total);
    ASSERT_EQ(result.children.size(), 32);
    EXPECT_EQ(result.children.first().name, "f39");
    EXPECT_EQ(result.children.last().name, "f08");
    double sum = 0;
    for (const ExplorerNode& node : result.children) sum += node.fractionOfParent;
    EXPECT_LT(sum, 1.0);

    for (int maxEntries : {0, -1}) {
        const DirectoryInspection none = inspectDirectory(QUrl::fromLocalFile(root), maxEntries);
        EXPECT_EQ(none.totalBytes, total);
        EXPECT_TRUE(none.children.isEmpty());
    }
}

TEST(FolderListing, EqualSizesKeepListingOrder) {
    HomeFixture home;
    const QString root = home.mkdir("Ties");
    for (const char* name : {"m", "c", "x", "a", "q"}) home.writeFile(QStringLiteral("Ties/") + name, MiB);
    home.writeFile("Ties/sub/inner", MiB);  // a folder of the same size ties with the files

    QStringList names;
    for (const ExplorerNode& node : inspectDirectory(QUrl::fromLocalFile(root), 32).children) names << node.name;
    EXPECT_EQ(names, listingOrder(root));
}

TEST(FolderListing, ManySubFoldersGiveTheSameResultEveryRun) {
    // Measured in parallel, the folders must still come out as a one-by-one run gives them.
    HomeFixture home;
    const QString root = home.mkdir("Par");
    QMap<QString, qint64> expected;
    for (int i = 0; i < 24; ++i) {
        const QString folder = QStringLiteral("Par/d%1").arg(i);
        home.writeFile(folder + "/one", 512 * KiB + (i % 6) * 4096);  // sizes repeat: ties across folders
        home.writeFile(folder + "/nested/two", 64 * KiB);
        expected.insert(QStringLiteral("d%1").arg(i), HomeFixture::allocatedSize(home.path(folder + "/one")) +
                                                          HomeFixture::allocatedSize(home.path(folder + "/nested/two")));
    }
    const DirectoryInspection first = inspectDirectory(QUrl::fromLocalFile(root), 32);
    EXPECT_EQ(sizesByName(first), expected);

    // Ties keep listing order.
    QStringList order = listingOrder(root);
    std::stable_sort(order.begin(), order.end(),
                     [&expected](const QString& a, const QString& b) { return expected[a] > expected[b]; });
    QStringList names;
    for (const ExplorerNode& node : first.children) names << node.name;
    EXPECT_EQ(names, order);

    for (int run = 0; run < 5; ++run) EXPECT_EQ(inspectDirectory(QUrl::fromLocalFile(root), 32), first);
}

TEST(FolderListing, NothingToListGivesAnEmptyResult) {
    HomeFixture home;
    home.writeFile("Small/a", 4096);
    home.writeFile("Small/b/c", 500 * KiB);
    home.writeFile("plain-file", MiB);
    const QString cases[] = {home.path("Small"), home.path("missing"), home.path("plain-file")};
    for (const QString& folder : cases) {
        EXPECT_EQ(inspectDirectory(QUrl::fromLocalFile(folder), 32), DirectoryInspection{}) << folder.toStdString();
    }
}

TEST(FolderListing, ACancelledListingStopsEarly) {
    HomeFixture home;
    home.writeFile("Root/file", 2 * MiB);
    home.writeFile("Root/folder/inner", 2 * MiB);
    std::stop_source source;
    source.request_stop();
    CancellationScope scope(source.get_token());
    EXPECT_EQ(inspectDirectory(QUrl::fromLocalFile(home.path("Root")), 32), DirectoryInspection{});
}

// An entry whose text would name another one (or none) is never listed, so no row can move it or its
// namesake to the Trash; its bytes still count in the folder's total.
TEST(FolderListing, EntriesWithoutAnExactTextCountButAreNotListed) {
    using namespace RawNames;
    HomeFixture home;
    const QString root = home.mkdir("Names");
    makeRawFolder(nativePath(root, "folder\xe9"));
    writeRawFile(nativePath(root, "folder\xe9") + "/inside", 2 * MiB);
    writeRawFile(nativePath(root, kInvalidUtf8Name), 3 * MiB);
    writeRawFile(nativePath(root, kReplacementName), MiB);
    writeRawFile(nativePath(root, kNoncharacterFFFEName), 4 * MiB);
    writeRawFile(nativePath(root, kNoncharacterFDD0Name), 5 * MiB);

    const DirectoryInspection inspection = inspectDirectory(QUrl::fromLocalFile(root), 32);
    // The only entry listed under the text "report\uFFFD.pdf" is the file of that name.
    const QString replacement = QString::fromUtf8(kReplacementName);
    EXPECT_EQ(sizesByName(inspection), (QMap<QString, qint64>{{replacement, MiB}}));
    ASSERT_EQ(inspection.children.size(), 1);
    EXPECT_EQ(inspection.children[0].id, root + "/" + replacement);
    EXPECT_EQ(inspection.totalBytes, (2 + 3 + 1 + 4 + 5) * MiB);
}

// A folder the listing cannot read leaves its bytes out; the listing counts every such folder, also
// in entries that end up too small to list. Measured as an ordinary user (see UnreadableTree), in this
// process: the listing measures on the thread pool (see OrdinaryUser).
TEST(FolderListing, CountsTheFoldersItCannotRead) {
    UnreadableTree tree;
    ASSERT_TRUE(tree.isValid());
    tree.writeFile("Root/big/data.bin", 2 * MiB);
    tree.writeFile("Root/big/locked/more.bin", MiB);
    tree.writeFile("Root/small/locked/more.bin", MiB);  // the rest of "small" is under 512 KiB: not listed
    tree.writeFile("Root/locked/all.bin", MiB);
    tree.writeFile("Root/.Trash/locked/x.bin", MiB);  // skipped by name, so nothing of it is missed
    for (const char* locked : {"Root/big/locked", "Root/small/locked", "Root/locked", "Root/.Trash/locked"}) {
        tree.lock(QString::fromLatin1(locked));
    }

    const struct {
        const char* name;
        QString folder;
        // "<listed names, '+' after a figure marked short> | <total> | <unreadable folders> | <total short>"
        QByteArray expected;
    } cases[] = {
        {"three locked below", tree.path("Root"), "big+ | 2097152 | 3 | short"},
        {"the folder itself locked", tree.path("Root/locked"), " | 0 | 1 | short"},
        {"no folder there", tree.path("Root/missing"), " | 0 | 0 | whole"},
    };
    for (const auto& c : cases) {
        const auto result = OrdinaryUser::run([&] {
            const DirectoryInspection inspection = inspectDirectory(QUrl::fromLocalFile(c.folder), 32);
            QStringList names;
            for (const ExplorerNode& node : inspection.children) {
                names << node.name + (node.sizeIsLowerBound ? QStringLiteral("+") : QString());
            }
            return (names.join(u',') + QStringLiteral(" | ") + Decimal::text(inspection.totalBytes) +
                    QStringLiteral(" | ") + Decimal::text(inspection.unreadableFolders) +
                    (inspection.totalIsLowerBound() ? QStringLiteral(" | short") : QStringLiteral(" | whole")))
                .toUtf8();
        });
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(*result, c.expected) << c.name;
    }
}

namespace {

// The allocated bytes of the regular files below `root`, each hard-linked file once and no symbolic link
// followed: the whole measure a "du"-style walk gives, counted here without the engine.
qint64 allocatedTotal(const QString& root) {
    qint64 total = 0;
    QSet<QPair<quint64, quint64>> seen;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        struct stat st {};
        if (lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const QPair<quint64, quint64> identity{quint64(st.st_dev), quint64(st.st_ino)};
        if (st.st_nlink > 1 && seen.contains(identity)) continue;
        seen.insert(identity);
        total += qint64(st.st_blocks) * 512;
    }
    return total;
}

// `levels` nested folders under `base` (relative to the fixture), with a file at the bottom.
QString nest(HomeFixture& home, const QString& base, int levels, qint64 bytes) {
    QString path = base;
    for (int i = 1; i <= levels; ++i) path += QStringLiteral("/l") + Decimal::text(i);
    home.writeFile(path + QStringLiteral("/bottom.bin"), bytes);
    return path;
}

}  // namespace

// A project whose virtual environment and node_modules keep their files a dozen levels down: every
// listed figure is the folder's whole allocated size, and the listing's total is the project's.
TEST(FolderListing, MeasuresDeepProjectsWhole) {
    HomeFixture home;
    const QString project = home.mkdir("Projects/x");
    const QString site = ".venv/lib/python3.11/site-packages";
    home.writeFile("Projects/x/" + site + "/numpy/core/_multiarray.so", 3 * MiB);
    nest(home, "Projects/x/" + site + "/pkg", 8, 900 * KiB);  // the file lies 12 levels below .venv
    home.writeFile("Projects/x/node_modules/react/index.js", 600 * KiB);
    const QString modules = nest(home, "Projects/x/node_modules/a/node_modules/b/node_modules/c", 6, 2 * MiB);
    home.hardLink(modules + "/bottom.bin", "Projects/x/node_modules/a/same-bytes.bin");  // counted once
    home.symlink(home.path("Projects/x/node_modules"), "Projects/x/.venv/linked");       // never followed
    home.writeFile("Projects/x/src/main.py", 700 * KiB);

    const DirectoryInspection listing = inspectDirectory(QUrl::fromLocalFile(project), 32);
    const QMap<QString, qint64> expected = {
        {".venv", allocatedTotal(home.path("Projects/x/.venv"))},
        {"node_modules", allocatedTotal(home.path("Projects/x/node_modules"))},
        {"src", allocatedTotal(home.path("Projects/x/src"))},
    };
    EXPECT_GT(expected[".venv"], 3 * MiB + 900 * KiB - 1);
    EXPECT_EQ(sizesByName(listing), expected);
    EXPECT_EQ(listing.totalBytes, allocatedTotal(project));
    EXPECT_FALSE(listing.totalIsLowerBound());
    for (const ExplorerNode& node : listing.children) EXPECT_FALSE(node.sizeIsLowerBound) << node.name.toStdString();

    // One level up, the project is one entry of its folder with the same whole figure.
    const DirectoryInspection parent = inspectDirectory(QUrl::fromLocalFile(home.path("Projects")), 32);
    ASSERT_EQ(parent.children.size(), 1);
    EXPECT_EQ(parent.children[0].sizeBytes, allocatedTotal(project));
}

// A tree deeper than the measurement's bound is counted as far as the bound and marked as short, and so
// is the listing's total; a tree just inside the bound is whole.
TEST(FolderListing, MarksFiguresCutShortByTheDepthBound) {
    HomeFixture home;
    const QString root = home.mkdir("Root");
    const int bound = ExplorerEngine::kFolderMeasureDepth;
    home.writeFile("Root/inside/top.bin", MiB);
    nest(home, "Root/inside", bound - 1, MiB);  // its file at the bound's last level
    home.writeFile("Root/beyond/top.bin", MiB);
    nest(home, "Root/beyond", bound, 3 * MiB);   // one level too deep

    const DirectoryInspection listing = inspectDirectory(QUrl::fromLocalFile(root), 32);
    QMap<QString, bool> shortByName;
    for (const ExplorerNode& node : listing.children) shortByName.insert(node.name, node.sizeIsLowerBound);
    EXPECT_EQ(shortByName, (QMap<QString, bool>{{"inside", false}, {"beyond", true}}));
    EXPECT_EQ(sizesByName(listing)["inside"], allocatedTotal(home.path("Root/inside")));
    EXPECT_EQ(sizesByName(listing)["beyond"], HomeFixture::allocatedSize(home.path("Root/beyond/top.bin")));
    EXPECT_EQ(listing.foldersBeyondDepth, 1);
    EXPECT_TRUE(listing.totalIsLowerBound());
}

// Whether the entries of a listed folder may be moved out of it is the folder's own answer for the user
// who lists it: a folder it may not write to (as /usr/share is for anyone but root) offers none. Listed as
// an ordinary user, as root may change any folder.
TEST(FolderListing, SaysWhetherTheUserMayMoveEntriesOutOfTheFolder) {
    UnreadableTree tree;
    ASSERT_TRUE(tree.isValid());
    tree.writeFile("Open/vim/big.bin", 2 * MiB);
    tree.writeFile("Shared/vim/big.bin", 2 * MiB);
    const struct {
        const char* folder;
        mode_t mode;
        bool movable;
    } cases[] = {{"Open", 0777, true}, {"Shared", 0555, false}};
    for (const auto& c : cases) {
        const QString folder = tree.path(QString::fromLatin1(c.folder));
        ::chmod(QFile::encodeName(folder).constData(), c.mode);
        const auto result = OrdinaryUser::run([&] {
            const DirectoryInspection inspection = inspectDirectory(QUrl::fromLocalFile(folder), 32);
            return QByteArray::number(inspection.children.size()) + (inspection.entriesMovable ? " movable" : " fixed");
        });
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_TRUE(result) << c.folder;
        EXPECT_EQ(*result, QByteArray("1") + (c.movable ? " movable" : " fixed")) << c.folder;
    }
}
