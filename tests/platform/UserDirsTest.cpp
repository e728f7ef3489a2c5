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

// The file is a shell fragment: a value is taken as a shell reads it, and only a folder strictly inside
// the home is taken. A line whose value cannot be told for sure, or that would leave the user's folder
// unguarded (the home, a folder above it, another user's home), leaves its key out and says so.
TEST(UserDirs, ValuesAreReadAsTheShellReadsThemAndOnlyFoldersInsideTheHomeAreTaken) {
    const QString unclear = "(unclear)";
    const QString notSet = "(not set)";
    const struct {
        const char* line;
        QString path;  // empty: turned off or outside the home; `unclear`: the line cannot be told;
                       // `notSet`: no assignment at all
    } cases[] = {
        {"XDG_VIDEOS_DIR=\"$HOME/Vidéos\"", kHome + "/Vidéos"},
        {"XDG_VIDEOS_DIR=\"/home/al/Media/Musik\"", kHome + "/Media/Musik"},
        {"  XDG_VIDEOS_DIR=\"$HOME/My Desk\"  # comment", kHome + "/My Desk"},
        {"XDG_VIDEOS_DIR=\"$HOME/a\\\"b\"", kHome + "/a\"b"},
        {"XDG_VIDEOS_DIR=\"$HOME/a\\xb\"", kHome + "/a\\xb"},  // in double quotes the backslash stays
        {"XDG_VIDEOS_DIR=$HOME/Dokumente", kHome + "/Dokumente"},
        {"XDG_VIDEOS_DIR=${HOME}/Dokumente", kHome + "/Dokumente"},
        {"XDG_VIDEOS_DIR=\"${HOME}/Dokumente\"", kHome + "/Dokumente"},
        {"export XDG_VIDEOS_DIR=\"$HOME/Dokumente\"", kHome + "/Dokumente"},
        {"export\tXDG_VIDEOS_DIR=$HOME/Dokumente # mine", kHome + "/Dokumente"},
        {"XDG_VIDEOS_DIR=\"$HOME\"/Dokumente", kHome + "/Dokumente"},
        {"XDG_VIDEOS_DIR=$HOME/My\\ Films", kHome + "/My Films"},
        {"XDG_VIDEOS_DIR='/home/al/$x'", kHome + "/$x"},
        {"XDG_VIDEOS_DIR=~/Dokumente", kHome + "/Dokumente"},
        {"XDG_VIDEOS_DIR=\"$HOME/Dokumente\"x", kHome + "/Dokumente"+"x"},
        {"XDG_VIDEOS_DIR=\"$HOME/Media/../Filme\"", kHome + "/Filme"},  // climbs, but stays inside
        {"XDG_VIDEOS_DIR=\"$HOME/\"", ""},  // turned off, as xdg-user-dirs writes it
        {"XDG_VIDEOS_DIR=\"\"", ""},
        {"XDG_VIDEOS_DIR=", ""},
        {"XDG_VIDEOS_DIR=  # nothing", ""},
        {"XDG_VIDEOS_DIR=\"/mnt/films\"", ""},  // on another disk: outside the home
        {"XDG_VIDEOS_DIR=/srv/media/films", ""},
        // The home in another form, a folder above it, a place reached by climbing out of it, another
        // user's home: each would count the user's folder as turned off.
        {"XDG_VIDEOS_DIR=\"$HOME\"", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/.\"", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/..\"", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/../otheruser\"", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/../bob/Pictures\"", unclear},
        {"XDG_VIDEOS_DIR=\"/\"", unclear},
        {"XDG_VIDEOS_DIR=/home", unclear},
        {"XDG_VIDEOS_DIR=\"${HOME}/../../etc\"", unclear},
        {"XDG_VIDEOS_DIR=~/../x", unclear},
        {"XDG_VIDEOS_DIR=\"/home/alice/Pictures\"", unclear},  // a sibling, not inside
        {"XDG_VIDEOS_DIR=${HOME}x", unclear},                   // /home/alx
        {"XDG_VIDEOS_DIR=\"Pictures\"", unclear},          // relative
        {"XDG_VIDEOS_DIR='$HOME/Pictures'", unclear},      // no expansion in single quotes: relative
        {"XDG_VIDEOS_DIR=\"$HOME/$USER/Pictures\"", unclear},
        {"XDG_VIDEOS_DIR=$HOMEX/Pictures", unclear},
        {"XDG_VIDEOS_DIR=\"${HOME:-/tmp}/Pictures\"", unclear},
        {"XDG_VIDEOS_DIR=\"$(echo /home/al)/Pictures\"", unclear},
        {"XDG_VIDEOS_DIR=`pwd`/Pictures", unclear},
        {"XDG_VIDEOS_DIR=~bob/Pictures", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/Pictures", unclear},  // no closing quote
        {"XDG_VIDEOS_DIR=\"$HOME/Pictures\" ; rm -rf /", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/Dokumente\" trailing", unclear},
        {"XDG_VIDEOS_DIR=$HOME/Dokumente;", unclear},
        {"XDG_VIDEOS_DIR=\"$HOME/Dokumente\"\\", unclear},
        // An empty assignment for the one command that follows: the shell's own variable stays unset.
        {"XDG_VIDEOS_DIR= \"$HOME/Dokumente\"", unclear},
        // Other shell forms that set the key, whose value this reader does not work out.
        {"XDG_VIDEOS_DIR+=\"/Dokumente\"", unclear},
        {"readonly XDG_VIDEOS_DIR=\"$HOME/Dokumente\"", unclear},
        {"declare -x XDG_VIDEOS_DIR=\"$HOME/Dokumente\"", unclear},
        {"A=1 XDG_VIDEOS_DIR=\"$HOME/Dokumente\"", unclear},
        // A blank before "=": a command named XDG_VIDEOS_DIR, which sets nothing.
        {"XDG_VIDEOS_DIR =\"$HOME/Dokumente\"", notSet},
        {"  XDG_VIDEOS_DIR\t= \"$HOME/My Desk\"  # comment", notSet},
        {"export XDG_VIDEOS_DIR =\"$HOME/Dokumente\"", notSet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const UserDirs::File file = UserDirs::parse(QByteArray(c.line), kHome);
        EXPECT_EQ(file.unclear, c.path == unclear);
        const bool none = c.path == unclear || c.path == notSet;
        EXPECT_EQ(file.entries, (none ? QList<UserDirs::Entry>{} : QList<UserDirs::Entry>{{"VIDEOS", c.path}}));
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
              (UserDirs::File{{{"VIDEOS", kHome + "/Other"}, {"MUSIC", kHome + "/Musik"}}}));
    const QList<UserDirs::Entry> entries = UserDirs::parse(text, kHome).entries;
    EXPECT_EQ(UserDirs::folderFor(entries, "VIDEOS", kHome, "Videos"), kHome + "/Other");
    EXPECT_EQ(UserDirs::folderFor(entries, "PICTURES", kHome, "Pictures"), kHome + "/Pictures");
    EXPECT_EQ(UserDirs::folderFor(UserDirs::parse("XDG_MUSIC_DIR=\"$HOME/\"", kHome).entries, "MUSIC", kHome, "Music"), "");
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
// line, or one whose bytes are no text, cannot be told: the file says so and the folder keeps its default
// name (or an earlier line's value). A comment holding one is no folder of anyone's.
TEST(UserDirs, ALineWithANulByteOrBytesThatAreNoTextCannotBeTold) {
    const struct {
        QByteArray text;
        QString downloads;
        bool unclear;
    } cases[] = {
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/\0Downloads\"\n", 36), kHome + "/Downloads", true},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Dl\0\"\n", 29), kHome + "/Downloads", true},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Dl\"\0\n", 29), kHome + "/Downloads", true},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DOWNLOAD_DIR=\"$HOME/\0x\"\n", 56), kHome + "/Dl", true},
        {QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/D\xe9" "charges\"\n"), kHome + "/Downloads", true},
        {QByteArray("# \0 a comment\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\n", 42), kHome + "/Dl", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const UserDirs::File file = UserDirs::parse(c.text, kHome);
        EXPECT_EQ(UserDirs::folderFor(file.entries, "DOWNLOAD", kHome, "Downloads"), c.downloads);
        EXPECT_EQ(file.unclear, c.unclear);
    }
}
