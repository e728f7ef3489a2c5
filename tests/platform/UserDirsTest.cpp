#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QStringPrinting.h"
#include "platform/dirs/UserDirs.h"

namespace {
const QString kHome = QStringLiteral("/home/al");
}  // namespace

TEST(UserDirs, OnlyHomeRelativeOrAbsoluteFoldersInsideTheHomeAreTaken) {
    const struct {
        const char* line;
        QString key;
        QString path;  // empty: the key is named but left out
    } cases[] = {
        {"XDG_VIDEOS_DIR=\"$HOME/Vidéos\"", "VIDEOS", kHome + "/Vidéos"},
        {"XDG_MUSIC_DIR=\"/home/al/Media/Musik\"", "MUSIC", kHome + "/Media/Musik"},
        {"  XDG_DESKTOP_DIR = \"$HOME/My Desk\"  # comment", "DESKTOP", kHome + "/My Desk"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"", "DOCUMENTS", kHome + "/a\"b"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/\"", "DOWNLOAD", ""},           // turned off: the home itself
        {"XDG_DOWNLOAD_DIR=\"$HOME\"", "DOWNLOAD", ""},
        {"XDG_PICTURES_DIR=\"$HOME/../bob/Pictures\"", "PICTURES", ""},  // outside the home
        {"XDG_PICTURES_DIR=\"/\"", "PICTURES", ""},
        {"XDG_PICTURES_DIR=\"/home/alice/Pictures\"", "PICTURES", ""},   // a sibling, not inside
        {"XDG_PICTURES_DIR=\"Pictures\"", "PICTURES", ""},                // relative
        {"XDG_PICTURES_DIR=\"${HOME}/Pictures\"", "PICTURES", ""},
        {"XDG_PICTURES_DIR=\"$HOME/$USER/Pictures\"", "PICTURES", ""},    // no other variable
        {"XDG_PICTURES_DIR=$HOME/Pictures", "PICTURES", ""},              // not quoted
        {"XDG_PICTURES_DIR=\"$HOME/Pictures", "PICTURES", ""},            // no closing quote
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\" ; rm -rf /", "PICTURES", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(UserDirs::parse(QByteArray(c.line), kHome), (QList<UserDirs::Entry>{{c.key, c.path}}));
    }
}

// The file is a shell fragment (xdg-user-dir sources it): a key set twice takes its last value.
TEST(UserDirs, CommentsAndOtherLinesAreSkippedAndTheLastLineOfAKeyWins) {
    const QByteArray text = "# written by xdg-user-dirs-update\n"
                            "\n"
                            "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n"
                            "HOME=\"/tmp\"\n"
                            "XDG_VIDEOS_DIR=\"$HOME/Other\"\n"
                            "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    EXPECT_EQ(UserDirs::parse(text, kHome),
              (QList<UserDirs::Entry>{{"VIDEOS", kHome + "/Other"}, {"MUSIC", kHome + "/Musik"}}));
    const QList<UserDirs::Entry> entries = UserDirs::parse(text, kHome);
    EXPECT_EQ(UserDirs::folderFor(entries, "VIDEOS", kHome, "Videos"), kHome + "/Other");
    EXPECT_EQ(UserDirs::folderFor(entries, "PICTURES", kHome, "Pictures"), kHome + "/Pictures");
    EXPECT_EQ(UserDirs::folderFor(UserDirs::parse("XDG_MUSIC_DIR=\"$HOME/\"", kHome), "MUSIC", kHome, "Music"), "");
}

TEST(UserDirs, ReadsTheFileOfTheHomeHandedIn) {
    QTemporaryDir dir;
    const QString home = dir.path();
    EXPECT_TRUE(UserDirs::read(home).isEmpty());  // no file
    QDir().mkpath(home + "/.config");
    QFile file(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    file.close();
    EXPECT_EQ(UserDirs::read(home), (QList<UserDirs::Entry>{{"PICTURES", home + "/Bilder"}}));
}

// A NUL byte ends the path the system calls see: "$HOME/\0Downloads" would mean the home itself. Such a
// line is not read, so the folder keeps its default name (or an earlier line's value).
TEST(UserDirs, ALineWithANulByteIsNotRead) {
    const struct {
        QByteArray text;
        QString downloads;
    } cases[] = {
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/\0Downloads\"\n", 36), kHome + "/Downloads"},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Dl\0\"\n", 29), kHome + "/Downloads"},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DOWNLOAD_DIR=\"$HOME/\0x\"\n", 56), kHome + "/Dl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downloads.toStdString());
        ASSERT_TRUE(c.text.contains('\0'));
        EXPECT_EQ(UserDirs::folderFor(UserDirs::parse(c.text, kHome), "DOWNLOAD", kHome, "Downloads"), c.downloads);
    }
}
