#include <gtest/gtest.h>

#include "platform/Paths.h"

struct ComponentCase {
    const char* path;
    const char* last;
    const char* extension;
};

TEST(Paths, LastComponentAndExtension) {
    const ComponentCase cases[] = {
        {"/a/b", "b", ""},
        {"/a/b/", "b", ""},
        {"/", "/", ""},
        {"", "", ""},
        {"/x/archive.tar.gz", "archive.tar.gz", "gz"},
        {"/x/.bashrc", ".bashrc", "bashrc"},
        {"/x/name.", "name.", ""},
        {"/x.d/name", "name", ""},
        {"/x/Movie.MOV", "Movie.MOV", "MOV"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Paths::lastPathComponent(QString::fromUtf8(c.path)), QString::fromUtf8(c.last)) << c.path;
        EXPECT_EQ(Paths::pathExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(Paths, StandardizedPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/./b/../c/", "/a/c"}, {"/a//b", "/a/b"}, {"/..", "/"}, {"/", "/"}, {"/a/b/..", "/a"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Paths::standardizedPath(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(Paths, SameOrInsideUsesSlashBoundary) {
    EXPECT_TRUE(Paths::isSameOrInside("/home/al", "/home/al"));
    EXPECT_TRUE(Paths::isSameOrInside("/home/al/x", "/home/al/"));
    EXPECT_FALSE(Paths::isSameOrInside("/home/alice", "/home/al"));
    EXPECT_FALSE(Paths::isSameOrInside("/home", "/home/al"));
    EXPECT_TRUE(Paths::isSameOrInside("/anything", "/"));
    EXPECT_TRUE(Paths::isSameOrInside("/home/al/a/../b", "/home/al"));
}

TEST(Paths, HomeShownAsTildeOnlyWhenLeading) {
    EXPECT_EQ(Paths::abbreviatingHome("/home/al/x", "/home/al"), "~/x");
    EXPECT_EQ(Paths::abbreviatingHome("/home/al", "/home/al"), "~");
    EXPECT_EQ(Paths::abbreviatingHome("/home/alice/x", "/home/al"), "/home/alice/x");
    EXPECT_EQ(Paths::abbreviatingHome("/srv/home/al/x", "/home/al"), "/srv/home/al/x");
}

TEST(Paths, UrlTextRoundTrip) {
    const QUrl url = Paths::fileUrl("/home/al/My Folder/ü#1.txt");
    const QString text = Paths::urlText(url);
    EXPECT_EQ(text, "file:///home/al/My%20Folder/%C3%BC%231.txt");
    const auto parsed = Paths::parseUrlText(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->toLocalFile(), "/home/al/My Folder/ü#1.txt");
    EXPECT_FALSE(Paths::parseUrlText("not a url").has_value());
    EXPECT_EQ(Paths::parentPath("/a/b"), "/a");
    EXPECT_EQ(Paths::parentPath("/a"), "/");
}
