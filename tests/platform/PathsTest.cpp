#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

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
        // Names that only begin or end with dots are names, and a standard path comes back as it is.
        {"/a/.b/..c/.../d.", "/a/.b/..c/.../d."}, {"/a/b", "/a/b"}, {"//a", "/a"}, {"/a/.", "/a"},
        {"a/./b", "a/b"}, {"a/..", "."}, {"./", "."}, {"a", "a"},
        // Already standard, or one step from it at either end or in the middle.
        {"/a/.b/..c/c.", "/a/.b/..c/c."}, {"a/b", "a/b"}, {"/a/..", "/"},
        {"/a/", "/a"}, {".", "."}, {"./a", "a"}, {"a/.", "a"}, {"../a", "../a"}, {"a/../..", ".."},
        {"a//b", "a/b"}, {"", ""},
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

// The lookup among many folders answers as isSameOrInside against each of them would.
TEST(Paths, SameOrInsideAnyAnswersAsEachFolderWould) {
    const QSet<QString> folders{"/home/al/proj", "/home/al/.cache/app"};
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"/home/al/proj", true},         {"/home/al/proj/src/main.c", true}, {"/home/al/proj2", false},
        {"/home/al", false},             {"/home/al/.cache/app/x", true},    {"/home/al/.cache", false},
        {"/", false},                    {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Paths::isSameOrInsideAny(c.path, folders), c.inside) << c.path;
        const bool eachWould = std::any_of(folders.cbegin(), folders.cend(),
                                           [&](const QString& folder) { return Paths::isSameOrInside(c.path, folder); });
        EXPECT_EQ(Paths::isSameOrInsideAny(c.path, folders), eachWould) << c.path;
    }
    EXPECT_TRUE(Paths::isSameOrInsideAny("/anything/below", {"/"}));
    EXPECT_FALSE(Paths::isSameOrInsideAny("/home/al/proj", {}));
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
    EXPECT_FALSE(Paths::parseUrlText("file:///home/al/a#b").has_value());
    EXPECT_FALSE(Paths::parseUrlText("file:///home/al/a?b").has_value());
    EXPECT_EQ(Paths::parentPath("/a/b"), "/a");
    EXPECT_EQ(Paths::parentPath("/a"), "/");
    // The in-place cut gives parentPath's parent of every standard path, and stops where it does.
    for (const char* standard : {"/a/b", "/a", "/", "a/b", "a", "."}) {
        QString cut = QString::fromUtf8(standard);
        const QString parent = Paths::parentPath(cut);
        EXPECT_EQ(Paths::toParentOfStandardized(cut), parent != QString::fromUtf8(standard)) << standard;
        EXPECT_EQ(cut, parent) << standard;
    }
}

// A path survives when its text and its stored location form both lead back to the same bytes.
TEST(Paths, WhichPathsSurviveTheTripToText) {
    const struct {
        const char* name;
        QByteArray path;
        bool survives;
    } cases[] = {
        {"plain ASCII", "/home/u/Documents/report.pdf", true},
        {"ASCII a URL treats specially", "/home/u/a%41 b#c?d;e\\f[g]@h", true},
        {"ASCII control characters", "/home/u/line\nbreak\x01\x7f", true},
        {"UTF-8 letters", "/home/u/caf\xc3\xa9/\xe6\x96\x87\xe4\xbb\xb6", true},
        {"UTF-8 outside the first plane", "/home/u/\xf0\x9f\x98\x80.png", true},
        {"U+FFFD written out", "/home/u/report\xef\xbf\xbd.pdf", true},
        {"Latin-1, not UTF-8", "/home/u/report\xe9.pdf", false},
        {"a cut-off sequence", "/home/u/abc\xe6\x97", false},
        {"an encoded surrogate", "/home/u/a\xed\xa0\x80z", false},
        {"overlong encoding", "/home/u/\xc0\xaf", false},
        {"noncharacter U+FDD0", "/home/u/notes\xef\xb7\x90.mov", false},
        {"noncharacter U+FFFE", "/home/u/clip\xef\xbf\xbe.mov", false},
        {"noncharacter U+FFFF", "/home/u/clip\xef\xbf\xbf.mov", false},
        {"noncharacter U+10FFFF", "/home/u/\xf4\x8f\xbf\xbf", false},
        {"a zero byte", QByteArray("/home/u/a\0b", 11), false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Paths::pathSurvivesAsText(c.path), c.survives) << c.name;
    }
}
