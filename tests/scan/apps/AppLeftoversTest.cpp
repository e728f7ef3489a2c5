#include <gtest/gtest.h>

#include <QDir>

#include "AppsFixture.h"
#include "scan/apps/AppLeftovers.h"

namespace {

using AppsTest::fillBlocks;

QStringList relativeTo(const HomeFixture& home, const QStringList& paths) {
    QStringList relative;
    for (const QString& path : paths) relative.append(QDir(home.home()).relativeFilePath(path));
    return relative;
}

const QString id = QStringLiteral("com.example.Tool");
const QString name = QStringLiteral("Tool");

// Every location an application may leave, filled in an order unlike the listed one.
TEST(AppLeftovers, FindsEachLibraryFolderInTheFixedOrder) {
    HomeFixture home;
    const QStringList expected{
        "Library/Caches/com.example.Tool",
        "Library/Caches/Tool",
        "Library/Logs/Tool",
        "Library/Logs/com.example.Tool",
        "Library/Saved Application State/com.example.Tool.savedState",
        "Library/Containers/com.example.Tool/Data/Library/Caches",
        "Library/Containers/com.example.Tool/Data/tmp",
        "Library/Application Support/Tool/Cache",
        "Library/Application Support/Tool/Code Cache",
        "Library/Application Support/Tool/GPUCache",
        "Library/Application Support/com.example.Tool/Cache",
        "Library/Application Support/com.example.Tool/Code Cache",
        "Library/Application Support/com.example.Tool/GPUCache",
    };
    for (auto it = expected.crbegin(); it != expected.crend(); ++it) fillBlocks(home, *it + "/data", 1);
    // Neighbours that are not leftovers.
    fillBlocks(home, "Library/Application Support/Tool/Settings/data", 1);
    fillBlocks(home, "Library/Containers/com.example.Tool/Data/Documents/data", 1);

    EXPECT_EQ(relativeTo(home, AppLeftovers::existingLocations(home.home(), id, name)), expected);
}

TEST(AppLeftovers, KeepsOnlyLeftoversAbove256000Bytes) {
    HomeFixture home;
    fillBlocks(home, "Library/Caches/com.example.Tool/a", 62);  // 253,952 bytes
    fillBlocks(home, "Library/Logs/Tool/a", 63);                // 258,048 bytes
    fillBlocks(home, "Library/Containers/com.example.Tool/Data/tmp/a", 100);

    const auto found = AppLeftovers::measuredLeftovers(home.home(), id, name);
    EXPECT_EQ(relativeTo(home, [&] {
                  QStringList paths;
                  for (const QUrl& url : found.urls) paths.append(url.toLocalFile());
                  return paths;
              }()),
              (QStringList{"Library/Logs/Tool", "Library/Containers/com.example.Tool/Data/tmp"}));
    EXPECT_EQ(found.totalBytes, (63 + 100) * AppsTest::block);
}

// Without an identifier the name stands in for it, so two rows name one folder: it counts once.
TEST(AppLeftovers, ListsAndCountsAFolderOnceWhenIdentifierEqualsName) {
    HomeFixture home;
    fillBlocks(home, "Library/Caches/Tool/a", 100);
    fillBlocks(home, "Library/Application Support/Tool/GPUCache/a", 100);

    const auto found = AppLeftovers::measuredLeftovers(home.home(), name, name);
    EXPECT_EQ(found.urls.size(), 2);
    EXPECT_EQ(found.totalBytes, 200 * AppsTest::block);
}

// An Info.plist or a bundle name must not turn the user's own folders into "leftovers".
TEST(AppLeftovers, NeverLeavesTheLibraryFolderItWasBuiltUnder) {
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        {"../../Documents", "Tool"}, {"..", "Tool"},  {".", "Tool"}, {"", "Tool"},
        {"a/../../..", "Tool"},      {"com.x", ".."}, {"com.x", "."}, {"com.x", ""},
    };
    HomeFixture home;
    fillBlocks(home, "Documents/private", 100);
    fillBlocks(home, "Library/Preferences/settings", 100);
    fillBlocks(home, "Library/Caches/other/a", 100);
    fillBlocks(home, "Library/Logs/other/a", 100);
    fillBlocks(home, "Library/Application Support/Cache/a", 100);
    fillBlocks(home, "Library/Containers/Data/Library/Caches/a", 100);
    for (const Case& c : cases) {
        const auto locations =
            AppLeftovers::existingLocations(home.home(), QString::fromUtf8(c.id), QString::fromUtf8(c.name));
        EXPECT_TRUE(locations.isEmpty()) << c.id << " / " << c.name << ": " << locations.join(", ").toStdString();
    }
}

TEST(AppLeftovers, DoesNotFollowALinkOutOfItsFolder) {
    HomeFixture home;
    fillBlocks(home, "Data/Library/Caches/precious", 100);
    fillBlocks(home, "Data/tmp/precious", 100);
    home.symlink(home.home(), "Library/Containers/com.example.Tool");
    home.symlink(home.path("Documents"), "Library/Caches/com.example.Tool");
    fillBlocks(home, "Library/Logs/Tool/a", 1);

    EXPECT_EQ(relativeTo(home, AppLeftovers::existingLocations(home.home(), id, name)),
              QStringList{"Library/Logs/Tool"});
}

}  // namespace

// An identifier read from a bundle may hold a noncharacter, which the stored location form does not
// keep: its folders are not offered.
TEST(AppLeftovers, LocationsWithoutAnExactTextAreNotOffered) {
    HomeFixture home;
    const QString odd = QStringLiteral("com.example.Tool") + QChar(0xFFFE);
    fillBlocks(home, "Library/Caches/" + odd + "/data", 100);
    fillBlocks(home, "Library/Caches/Tool/data", 100);
    EXPECT_EQ(relativeTo(home, AppLeftovers::existingLocations(home.home(), odd, name)),
              QStringList{"Library/Caches/Tool"});
}
