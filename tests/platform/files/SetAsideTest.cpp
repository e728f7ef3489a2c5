#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/files/SetAside.h"

namespace {

const QDateTime kWhen(QDate(2025, 3, 14), QTime(9, 15, 0));

}  // namespace

TEST(SetAside, NamesCarryTheDateAndANumberAfterTheFirst) {
    EXPECT_EQ(SetAside::asideName("h.json", kWhen, 1), "h.json.unreadable-20250314-091500");
    EXPECT_EQ(SetAside::asideName("h.json", kWhen, 2), "h.json.unreadable-20250314-091500-2");
}

TEST(SetAside, TakesTheFirstFreeNameAndNeverReplacesAnEarlierOne) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/h.json";
    HomeFixture::writeBytes(file, "newest");
    HomeFixture::writeBytes(dir.path() + "/" + SetAside::asideName("h.json", kWhen, 1), "first");
    HomeFixture::writeBytes(dir.path() + "/" + SetAside::asideName("h.json", kWhen, 2), "second");

    int error = -1;
    const auto moved = SetAside::moveAside(file, kWhen, &error);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, dir.path() + "/" + SetAside::asideName("h.json", kWhen, 3));
    EXPECT_EQ(readAll(*moved), "newest");
    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_EQ(readAll(dir.path() + "/" + SetAside::asideName("h.json", kWhen, 1)), "first");
    EXPECT_EQ(readAll(dir.path() + "/" + SetAside::asideName("h.json", kWhen, 2)), "second");
}

TEST(SetAside, AFileThatCannotBeMovedStaysWithTheReason) {
    QTemporaryDir dir;
    int error = 0;
    EXPECT_FALSE(SetAside::moveAside(dir.path() + "/missing", kWhen, &error).has_value());
    EXPECT_EQ(error, ENOENT);

    // Every name taken: nothing is replaced and the file stays.
    const QString file = dir.path() + "/h.json";
    HomeFixture::writeBytes(file, "keep");
    for (int n = 1; n <= 999; ++n) HomeFixture::writeBytes(dir.path() + "/" + SetAside::asideName("h.json", kWhen, n), "x");
    EXPECT_FALSE(SetAside::moveAside(file, kWhen, &error).has_value());
    EXPECT_EQ(error, EEXIST);
    EXPECT_EQ(readAll(file), "keep");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1000);
}
