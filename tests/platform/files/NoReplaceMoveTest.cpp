#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>

#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/files/RemoveTree.h"

// Both the normal move and the fallback used where RENAME_NOREPLACE is missing must refuse every taken place.
TEST(NoReplaceMove, NeverReplacesATakenPlace) {
    using MoveFn = std::function<int(const QString&, const QString&)>;
    const std::pair<const char*, MoveFn> moves[] = {{"move", NoReplaceMove::move},
                                                    {"moveByReservation", NoReplaceMove::moveByReservation}};
    const struct {
        const char* item;  // what is moved
        const char* occupant;
    } cases[] = {
        {"file", "file"}, {"file", "empty folder"}, {"file", "dangling link"},
        {"folder", "file"}, {"folder", "empty folder"}, {"link", "file"}, {"file", "none"},
        {"folder", "none"}, {"link", "none"},
    };
    for (const auto& [moveName, move] : moves) {
        for (const auto& c : cases) {
            HomeFixture home;
            const QString from = home.path("from");
            const QString to = home.path("to");
            const std::string item = c.item, occupant = c.occupant;
            if (item == "file") home.writeFile("from", 10, 'f');
            if (item == "folder") home.writeFile("from/inner.txt", 10, 'f');
            if (item == "link") home.symlink("/nonexistent/target", "from");
            if (occupant == "file") home.writeFile("to", 3, 'o');
            if (occupant == "empty folder") home.mkdir("to");
            if (occupant == "dangling link") home.symlink("/nowhere", "to");

            const int result = move(from, to);
            const std::string label = std::string(moveName) + ": " + item + " onto " + occupant;
            if (occupant == "none") {
                EXPECT_EQ(result, 0) << label;
                EXPECT_FALSE(existsNoFollow(from)) << label;
                if (item == "file") {
                    EXPECT_EQ(readAll(to), QByteArray(10, 'f')) << label;
                }
                if (item == "folder") {
                    EXPECT_EQ(readAll(to + "/inner.txt"), QByteArray(10, 'f')) << label;
                }
                if (item == "link") {
                    EXPECT_EQ(QFileInfo(to).symLinkTarget(), "/nonexistent/target") << label;
                }
            } else {
                EXPECT_EQ(result, EEXIST) << label;
                EXPECT_TRUE(existsNoFollow(from)) << label;
                if (occupant == "file") {
                    EXPECT_EQ(readAll(to), QByteArray(3, 'o')) << label;
                }
                if (occupant == "empty folder") {
                    EXPECT_TRUE(QFileInfo(to).isDir()) << label;
                }
                if (occupant == "dangling link") {
                    EXPECT_TRUE(QFileInfo(to).isSymLink()) << label;
                }
            }
        }
    }
}

TEST(NoReplaceMove, AMissingSourceOrParentIsReported) {
    HomeFixture home;
    home.writeFile("item", 1);
    EXPECT_EQ(NoReplaceMove::move(home.path("absent"), home.path("to")), ENOENT);
    EXPECT_EQ(NoReplaceMove::move(home.path("item"), home.path("no/parent/item")), ENOENT);
    EXPECT_EQ(NoReplaceMove::moveByReservation(home.path("item"), home.path("no/parent/item")), ENOENT);
    EXPECT_TRUE(QFile::exists(home.path("item")));
}

TEST(RemoveTree, RemovesTheTreeButNothingALinkPointsAt) {
    HomeFixture home;
    const QString kept = home.writeFile("Kept/file.txt", 10, 'k');
    home.symlink(home.path("Kept"), "Tree/folder-link");
    home.symlink(kept, "Tree/a/file-link");
    home.writeFile("Tree/a/b/c/d.bin", 100);
    home.writeFile("Tree/ro/x", 1);
    ::chmod(QFile::encodeName(home.path("Tree/ro")).constData(), 0500);
    home.symlink(home.path("Kept"), "top-link");

    EXPECT_EQ(RemoveTree::remove(home.path("Tree")), 0);
    EXPECT_EQ(RemoveTree::remove(home.path("top-link")), 0);
    EXPECT_FALSE(existsNoFollow(home.path("Tree")));
    EXPECT_FALSE(existsNoFollow(home.path("top-link")));
    EXPECT_EQ(readAll(kept), QByteArray(10, 'k'));
    EXPECT_EQ(RemoveTree::remove(home.path("already-gone")), 0);
    EXPECT_EQ(RemoveTree::remove("/"), EINVAL);
    EXPECT_EQ(RemoveTree::remove("relative"), EINVAL);
}

// A trailing slash must not turn a link to a folder into the folder it points at.
TEST(RemoveTree, ATrailingSlashStillRemovesOnlyTheLink) {
    HomeFixture home;
    const QString kept = home.writeFile("Kept/file.txt", 10, 'k');
    home.symlink(home.path("Kept"), "link");
    EXPECT_EQ(RemoveTree::remove(home.path("link") + "/"), 0);
    EXPECT_FALSE(existsNoFollow(home.path("link")));
    EXPECT_EQ(readAll(kept), QByteArray(10, 'k'));
}
