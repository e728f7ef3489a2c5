#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <stop_token>

#include "HomeFixture.h"
#include "platform/Cancellation.h"
#include "rules/bloat/ArtifactWalk.h"
#include "rules/bloat/BloatRules.h"

namespace {

struct WalkResult {
    bool completed = false;
    QStringList relativePaths;  // relative to the walked root, in the order reported
    std::vector<ArtifactWalk::FoundArtifact> found;
};

WalkResult walkRoot(const QString& root, const QSet<QString>& ignored = {}) {
    WalkResult result;
    const ArtifactWalk::IgnoredFolders folders(ignored);
    result.completed = ArtifactWalk::walk(root, folders, [&](const ArtifactWalk::FoundArtifact& found) {
        result.relativePaths << found.path.mid(root.size() + 1);
        result.found.push_back(found);
    });
    return result;
}

class ArtifactWalkTest : public ::testing::Test {
protected:
    HomeFixture home;
    QString root() const { return home.path(QStringLiteral("Developer")); }
};

}  // namespace

TEST(BloatRulesTest, PackageFoldersAreKnownByExtensionInAnyCase) {
    struct Case {
        const char* name;
        bool package;
    };
    const Case cases[] = {
        {"Tool.app", true},        {"Tool.APP", true},       {"Kit.framework", true},
        {"Sym.dSYM", true},        {"Sym.dsym", true},       {"Notes.rtfd", true},
        {"App.xcodeproj", true},   {"App.xcworkspace", true}, {"Lib.bundle", true},
        {".bundle", false},        {"app", false},           {"build.app.old", false},
        {"node_modules", false},   {"archive.zip", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BloatRules::isPackageFolderName(c.name), c.package) << c.name;
    }
}

TEST_F(ArtifactWalkTest, FindsEveryArtifactNameButNothingElse) {
    const QStringList names{"node_modules", ".venv", "venv", "target", ".build", "dist",
                            ".next", ".turbo", ".nuxt", ".svelte-kit", "Pods", ".pytest_cache"};
    for (const QString& name : names) home.writeFile(QStringLiteral("Developer/p/") + name + QStringLiteral("/f"), 10);
    // Near misses: the name decides exactly, in its case.
    for (const char* other : {"Node_Modules", "targets", "pods", "build", "env", "src"}) {
        home.writeFile(QStringLiteral("Developer/p/") + QLatin1String(other) + QStringLiteral("/f"), 10);
    }
    WalkResult result = walkRoot(root());
    EXPECT_TRUE(result.completed);
    QStringList expected;
    for (const QString& name : names) expected << QStringLiteral("p/") + name;
    result.relativePaths.sort();
    expected.sort();
    EXPECT_EQ(result.relativePaths, expected);
}

TEST_F(ArtifactWalkTest, ExaminesFiveLevelsAndNothingBelow) {
    // Levels count from the root's own entries (level 1).
    home.mkdir(QStringLiteral("Developer/node_modules"));                 // level 1
    home.mkdir(QStringLiteral("Developer/a/b/c/d/node_modules"));         // level 5
    home.mkdir(QStringLiteral("Developer/a/b/c/d/e/node_modules"));       // level 6
    home.mkdir(QStringLiteral("Developer/x/y/z/w/v/u/t/node_modules"));   // far below
    WalkResult result = walkRoot(root());
    result.relativePaths.sort();
    EXPECT_EQ(result.relativePaths, (QStringList{"a/b/c/d/node_modules", "node_modules"}));
}

TEST_F(ArtifactWalkTest, NeverLooksInsideArtifactsGitFoldersPackagesOrLinks) {
    home.mkdir(QStringLiteral("Developer/web/node_modules/pkg/node_modules"));
    home.mkdir(QStringLiteral("Developer/web/.git/node_modules"));
    home.writeFile(QStringLiteral("Developer/sub/.git"), QByteArray("gitdir: elsewhere\n"));
    home.mkdir(QStringLiteral("Developer/Tool.app/Contents/node_modules"));
    home.mkdir(QStringLiteral("Developer/Kit.Framework/target"));
    home.mkdir(QStringLiteral("Developer/.bundle/target"));  // a hidden folder, not a package
    home.mkdir(QStringLiteral("Elsewhere/proj/node_modules"));
    home.symlink(home.path(QStringLiteral("Elsewhere/proj")), QStringLiteral("Developer/linked"));
    WalkResult result = walkRoot(root());
    result.relativePaths.sort();
    EXPECT_EQ(result.relativePaths, (QStringList{".bundle/target", "web/node_modules"}));
}

TEST_F(ArtifactWalkTest, ReportsLinksAndFilesByTheirOwnEntry) {
    home.mkdir(QStringLiteral("Elsewhere/modules"));
    home.symlink(home.path(QStringLiteral("Elsewhere/modules")), QStringLiteral("Developer/web/node_modules"));
    const QString file = home.writeFile(QStringLiteral("Developer/rust/target"), 9000);
    WalkResult result = walkRoot(root());
    ASSERT_EQ(result.found.size(), 2u);
    for (const ArtifactWalk::FoundArtifact& found : result.found) {
        if (found.path.endsWith(QStringLiteral("node_modules"))) {
            EXPECT_TRUE(found.isSymbolicLink);
        } else {
            EXPECT_EQ(found.path, file);
            EXPECT_FALSE(found.isSymbolicLink);
            EXPECT_EQ(found.ownAllocatedBytes, HomeFixture::allocatedSize(file));
        }
    }
}

TEST_F(ArtifactWalkTest, KeepsNamesThatAreNotAscii) {
    home.mkdir(QStringLiteral("Developer/项目 ü/node_modules"));
    const WalkResult result = walkRoot(root());
    EXPECT_EQ(result.relativePaths, QStringList{QStringLiteral("项目 ü/node_modules")});
    EXPECT_TRUE(QDir(result.found.at(0).path).exists());
}

TEST_F(ArtifactWalkTest, DoesNotEnterIgnoredFolders) {
    home.mkdir(QStringLiteral("Developer/old/node_modules"));
    home.mkdir(QStringLiteral("Developer/older/node_modules"));
    home.mkdir(QStringLiteral("Developer/old2/node_modules"));
    home.mkdir(QStringLiteral("Developer/keep/node_modules"));
    // One entry written with a trailing "/"; "/old" must not cover its sibling "old2".
    const QSet<QString> ignored{home.path(QStringLiteral("Developer/old")),
                                home.path(QStringLiteral("Developer/older/"))};
    WalkResult result = walkRoot(root(), ignored);
    result.relativePaths.sort();
    EXPECT_EQ(result.relativePaths, (QStringList{"keep/node_modules", "old2/node_modules"}));

    EXPECT_TRUE(walkRoot(root(), {root()}).relativePaths.isEmpty());
}

TEST_F(ArtifactWalkTest, MissingOrFileRootGivesNothing) {
    home.writeFile(QStringLiteral("Code"), 10);
    for (const QString& missing : {home.path(QStringLiteral("Nowhere")), home.path(QStringLiteral("Code"))}) {
        const WalkResult result = walkRoot(missing);
        EXPECT_TRUE(result.completed);
        EXPECT_TRUE(result.found.empty());
    }
}

TEST_F(ArtifactWalkTest, StopsWhenTheJobIsCancelled) {
    home.mkdir(QStringLiteral("Developer/p/node_modules"));
    std::stop_source source;
    source.request_stop();
    CancellationScope scope(source.get_token());
    const WalkResult result = walkRoot(root());
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(result.found.empty());
}
