#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "QStringPrinting.h"
#include "platform/dirs/UserDirs.h"

namespace {
const QString kHome = QStringLiteral("/home/al");

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}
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
    EXPECT_EQ(UserDirs::read(home), UserDirs::File{});  // no file
    QDir().mkpath(home + "/.config");
    QFile file(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    file.close();
    EXPECT_EQ(UserDirs::read(home), (UserDirs::File{{{"PICTURES", home + "/Bilder"}}, false}));
}

// The desktop's own tools read the file to its end, however long: a long honest file is read whole, and
// only a file that is not there at all is the desktop's "no file". Anything else at the name that cannot
// be read whole says so, since the folders it would name are unknown.
TEST(UserDirs, AFileThatIsThereButCannotBeReadWholeIsUnreadableNotMissing) {
    const QByteArray comments = "# " + QByteArray(78, 'c') + "\n";
    const QByteArray documents = "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    const struct {
        const char* what;
        std::function<void(const QString& file)> place;
        bool unreadable;
        bool documentsRead;
    } cases[] = {
        {"a long file of comments", [&](const QString& file) { writeFile(file, comments.repeated(900) + documents); },
         false, true},
        {"a file at the size limit",
         [&](const QString& file) {
             QByteArray text = documents;
             text += QByteArray(UserDirs::kMaxFileBytes - text.size() - 1, '#') + "\n";
             writeFile(file, text);
         },
         false, true},
        {"a file over the size limit",
         [&](const QString& file) { writeFile(file, documents + QByteArray(UserDirs::kMaxFileBytes, '#')); }, true, false},
        {"a pipe", [](const QString& file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }, true,
         false},
        {"a link to nothing", [](const QString& file) { ASSERT_TRUE(QFile::link(file + ".gone", file)); }, true, false},
        {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString home = dir.path();
        QDir().mkpath(home + "/.config");
        c.place(home + "/.config/user-dirs.dirs");
        const UserDirs::File read = UserDirs::read(home);
        EXPECT_EQ(read.unreadable, c.unreadable);
        EXPECT_EQ(UserDirs::folderFor(read.entries, "DOCUMENTS", home, "Documents"),
                  home + (c.documentsRead ? "/Dokumente" : "/Documents"));
    }
    // No config folder at all is no file.
    QTemporaryDir dir;
    EXPECT_EQ(UserDirs::read(dir.path(), dir.path() + "/missing/config"), UserDirs::File{});
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_EQ(UserDirs::read(dir.path(), dir.path() + "/plain"), UserDirs::File{}) << "a file where the folder is";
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
