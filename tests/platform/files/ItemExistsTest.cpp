#include <gtest/gtest.h>

#include <QFile>

#include "HomeFixture.h"
#include "platform/files/ItemExists.h"

// A link is judged by itself, never by its target: a dangling link is something a move would collide with,
// and a link into a missing folder must not make the place look free.
TEST(ItemExists, ExaminesTheLastComponentItself) {
    HomeFixture home;
    home.writeFile("file.txt", 10);
    home.writeFile("folder/inner.txt", 10);
    home.symlink(home.path("file.txt"), "link-to-file");
    home.symlink("/nonexistent/target", "dangling");
    home.symlink(home.path("folder"), "link-to-folder");
    const struct {
        const char* relative;
        bool exists;
    } cases[] = {
        {"file.txt", true},          {"folder", true},           {"folder/", true},
        {"link-to-file", true},      {"dangling", true},         {"link-to-folder/inner.txt", true},
        {"missing", false},          {"dangling/child", false},  {"file.txt/child", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemExists::at(home.path(QString::fromUtf8(c.relative))), c.exists) << c.relative;
    }
}

// Names are passed to the file system as their encoded bytes.
TEST(ItemExists, FindsNonAsciiNames) {
    HomeFixture home;
    home.writeFile(QStringLiteral("缓存 é.bin"), 10);
    EXPECT_TRUE(ItemExists::at(home.path(QStringLiteral("缓存 é.bin"))));
    EXPECT_FALSE(ItemExists::at(home.path(QStringLiteral("缓存 e.bin"))));
}
