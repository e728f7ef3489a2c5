#include <gtest/gtest.h>

#include <QStringList>
#include <stop_token>

#include "HomeFixture.h"
#include "Ids.h"
#include "RawNames.h"
#include "platform/Cancellation.h"
#include "rules/bloat/DeveloperBloatScan.h"

using ScanRulesEngine::scanDeveloperBloats;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr double kDay = 86400.0;

class DeveloperBloatScanTest : public ::testing::Test {
protected:
    HomeFixture home;
    const Date now = Date::now();

    Date ago(double seconds) const { return Date{now.secondsSince2001 - seconds}; }

    // An artefact folder holding one file of `bytes` bytes.
    QString artifact(const QString& relative, qint64 bytes) {
        home.writeFile(relative + QStringLiteral("/blob"), bytes);
        return home.path(relative);
    }

    std::vector<ProjectBloatItem> scan(const QSet<QString>& ignored = {},
                                       std::optional<QString> realHome = std::nullopt) {
        return scanDeveloperBloats(QUrl::fromLocalFile(home.home()), realHome, ignored, now);
    }
};

}  // namespace

TEST_F(DeveloperBloatScanTest, BuildsOneItemPerArtifact) {
    const QString modules = artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    home.writeFile(QStringLiteral("Projects/web/package.json"), 100, 'x', ago(30 * kDay));
    home.writeFile(QStringLiteral("Projects/web/pnpm-lock.yaml"), 100, 'x', ago(20 * kDay + 60));

    const std::vector<ProjectBloatItem> items = scan();
    ASSERT_EQ(items.size(), 1u);
    const ProjectBloatItem expected(
        modules, QStringLiteral("web"), QStringLiteral("node_modules"), QUrl::fromLocalFile(modules),
        QStringLiteral("~/Projects/web/node_modules"), HomeFixture::allocatedSize(modules + QStringLiteral("/blob")), 20,
        QStringLiteral("pnpm install"), QStringLiteral("Idle 20d (≥14d) · Rebuildable"),
        QStringLiteral("Git/manifest untouched for 20d. Restore anytime via `pnpm install`."), true);
    EXPECT_EQ(items[0], expected);
}

// An idle virtual environment with neither requirements.txt nor pyproject.toml beside it: unticked, and
// no command is offered for a file that is not there.
TEST_F(DeveloperBloatScanTest, AFolderWithoutItsManifestOffersNoCommand) {
    const QString venv = artifact(QStringLiteral("Projects/tool/.venv"), 16 * kMiB);
    home.writeFile(QStringLiteral("Projects/tool/main.py"), 100, 'x', ago(40 * kDay));
    home.setModified(QStringLiteral("Projects/tool"), ago(40 * kDay));
    const QString modules = artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    home.writeFile(QStringLiteral("Projects/web/package.json"), 100, 'x', ago(40 * kDay));

    const std::vector<ProjectBloatItem> items = scan();
    ASSERT_EQ(items.size(), 2u);
    for (const ProjectBloatItem& item : items) {
        if (item.id == venv) {
            EXPECT_FALSE(item.isSelected);
            EXPECT_EQ(item.rebuildCommand, QString());
            EXPECT_EQ(item.verificationBadge, QStringLiteral("No Sibling Manifest · Protected"));
        } else {
            EXPECT_EQ(item.id, modules);
            EXPECT_TRUE(item.isSelected);
            EXPECT_EQ(item.rebuildCommand, QStringLiteral("npm install"));
        }
    }
}

TEST_F(DeveloperBloatScanTest, KeepsArtifactsFromFifteenMebibytes) {
    const QString exact = artifact(QStringLiteral("Developer/a/target"), 15 * kMiB);
    artifact(QStringLiteral("Developer/b/target"), 15 * kMiB - 4096);
    // A file with an artefact's name counts like a folder.
    const QString file = home.writeFile(QStringLiteral("Developer/c/target"), 20 * 1000 * 1000);
    if (HomeFixture::allocatedSize(exact + QStringLiteral("/blob")) != 15 * kMiB) {
        GTEST_SKIP() << "this file system does not allocate in 4 KiB blocks";
    }
    QStringList got = ids(scan());
    got.sort();
    EXPECT_EQ(got, (QStringList{exact, file}));
}

TEST_F(DeveloperBloatScanTest, LargestFirstAndEqualSizesInDiscoveryOrder) {
    // Roots are searched Developer, Projects, projects, Code, Documents, Desktop.
    const QString desktop = artifact(QStringLiteral("Desktop/d/dist"), 16 * kMiB);
    const QString documents = artifact(QStringLiteral("Documents/c/.venv"), 16 * kMiB);
    const QString code = artifact(QStringLiteral("Code/b/Pods"), 18 * kMiB);
    const QString lower = artifact(QStringLiteral("projects/x/.build"), 16 * kMiB);
    const QString developer = artifact(QStringLiteral("Developer/a/.pytest_cache"), 16 * kMiB);
    EXPECT_EQ(ids(scan()), (QStringList{code, developer, lower, documents, desktop}));
}

TEST_F(DeveloperBloatScanTest, LeavesOutIgnoredArtifactsAndWhatIgnoredFoldersHold) {
    artifact(QStringLiteral("Projects/old/node_modules"), 16 * kMiB);
    artifact(QStringLiteral("Projects/archive/rust/target"), 16 * kMiB);
    const QString kept = artifact(QStringLiteral("Projects/archive2/target"), 16 * kMiB);
    const QSet<QString> ignored{home.path(QStringLiteral("Projects/old/node_modules")),
                                home.path(QStringLiteral("Projects/archive"))};
    EXPECT_EQ(ids(scan(ignored)), QStringList{kept});
}

// Removing a build folder takes everything in it, so one that holds a place on the ignore list is not
// offered; a folder whose name only begins like the ignored place's is.
TEST_F(DeveloperBloatScanTest, LeavesOutBuildFoldersHoldingAnIgnoredPlace) {
    const QString modules = artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    home.writeFile(QStringLiteral("Projects/web/node_modules/keep-me/index.js"), 100);
    const QString target = artifact(QStringLiteral("Code/tool/target"), 16 * kMiB);
    const struct {
        const char* what;
        QStringList ignored;
        QStringList offered;
    } cases[] = {
        {"nothing ignored", {}, {modules, target}},
        {"a folder in it ignored", {QStringLiteral("Projects/web/node_modules/keep-me")}, {target}},
        {"a file deep in it ignored", {QStringLiteral("Code/tool/target/debug/app")}, {modules}},
        {"an entry written with a trailing slash", {QStringLiteral("Code/tool/target/debug/")}, {modules}},
        {"a sibling that only begins like it", {QStringLiteral("Projects/web/node_modules2/x")}, {modules, target}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSet<QString> ignored;
        for (const QString& relative : c.ignored) ignored.insert(home.path(relative));
        QStringList got = ids(scan(ignored));
        got.sort();
        QStringList expected = c.offered;
        expected.sort();
        EXPECT_EQ(got, expected);
    }
}

TEST_F(DeveloperBloatScanTest, ShowsTheHomeFolderAsTildeOnlyOnAFolderBoundary) {
    const QString modules = artifact(QStringLiteral("Developer/web/node_modules"), 16 * kMiB);
    const QString homePath = home.home();
    struct Case {
        std::optional<QString> realHome;
        QString displayPath;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("~/Developer/web/node_modules")},
        {homePath + u'/', QStringLiteral("~/Developer/web/node_modules")},
        {homePath + QStringLiteral("/../home/."), QStringLiteral("~/Developer/web/node_modules")},
        {home.root(), QStringLiteral("~/home/Developer/web/node_modules")},
        {homePath.chopped(2), modules},  // a name prefix of the home folder, not the home folder
        {QStringLiteral("/nowhere/else"), modules},
    };
    for (const Case& c : cases) {
        const std::vector<ProjectBloatItem> items = scan({}, c.realHome);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].displayPath, c.displayPath) << c.realHome.value_or(QStringLiteral("none")).toStdString();
    }
}

TEST_F(DeveloperBloatScanTest, OffersEachEntryOnceAndNeverThroughALink) {
    const QString modules = artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    // A root that is a link to another root leads to the same folders under a second name.
    home.symlink(home.path(QStringLiteral("Projects")), QStringLiteral("Code"));
    // An artefact that is itself a link: cleaning it would remove only the link.
    artifact(QStringLiteral("Shared/big"), 16 * kMiB);
    home.symlink(home.path(QStringLiteral("Shared/big")), QStringLiteral("Developer/app/node_modules"));
    EXPECT_EQ(ids(scan()), QStringList{modules});
}

TEST_F(DeveloperBloatScanTest, CancelledBeforeTheFirstRootFindsNothing) {
    artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    std::stop_source source;
    source.request_stop();
    CancellationScope scope(source.get_token());
    EXPECT_TRUE(scan().empty());
}

// A build folder whose path has no exact text (its project's name is not UTF-8, or holds a
// noncharacter) is never offered; names without one inside an offered folder still count in its size.
TEST_F(DeveloperBloatScanTest, ArtifactsWithoutAnExactTextAreNeverOffered) {
    using namespace RawNames;
    const QString modules = artifact(QStringLiteral("Projects/web/node_modules"), 16 * kMiB);
    writeRawFile(nativePath(modules, "pkg\xe9.tgz"), kMiB);
    const QString projects = home.path(QStringLiteral("Projects"));
    for (const QByteArray& project : {QByteArray("caf\xe9"), QByteArray("clip\xef\xbf\xbe")}) {
        makeRawFolder(nativePath(projects, project));
        makeRawFolder(nativePath(projects, project) + "/node_modules");
        writeRawFile(nativePath(projects, project) + "/node_modules/blob", 16 * kMiB);
    }

    const std::vector<ProjectBloatItem> items = scan();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, modules);
    EXPECT_EQ(items[0].sizeBytes, 17 * kMiB);
}
