#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "QStringPrinting.h"
#include "platform/dirs/XdgHomes.h"

namespace {

using Folder = XdgHomes::Folder;
using Refusal = XdgHomes::Refusal;

void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// A home with the folders a moved XDG folder could be pointed at, under a parent that also holds another
// user's home.
struct XdgFixture {
    QTemporaryDir root;
    QString home = root.path() + "/home/al";
    XdgFixture() {
        for (const char* folder : {"Documents/letters", "Pictures", "Bilder", "mycache", "myconfig", "mydata/Trash",
                                   ".local/share/Trash/files", ".config", ".cache"}) {
            makeFolder(home + "/" + folder);
        }
        makeFolder(root.path() + "/home/bob/.cache");
        QFile::link(home + "/mycache", home + "/linked-cache");
        makeFolder(home + "/real");
        QFile::link(home + "/real", home + "/via-link");
        makeFolder(home + "/real/inner");
    }
};

}  // namespace

TEST(XdgHomes, AMovedFolderIsFollowedOnlyInsideTheHomeAndClearOfTheUsersFiles) {
    XdgFixture fx;
    const QString& home = fx.home;
    const QString defaultCache = home + "/.cache";
    const struct {
        const char* what;
        QByteArray cacheValue;
        QString expected;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"unset", {}, defaultCache, std::nullopt},
        {"relative: not a move", "cache", defaultCache, std::nullopt},
        {"a real folder inside the home", (home + "/mycache").toUtf8(), home + "/mycache", std::nullopt},
        {"standardised", (home + "//mycache/./").toUtf8(), home + "/mycache", std::nullopt},
        {"the home itself", home.toUtf8(), defaultCache, Refusal::outsideHome},
        {"the home with a trailing slash", (home + "/").toUtf8(), defaultCache, Refusal::outsideHome},
        {"the folder above the home", (fx.root.path() + "/home").toUtf8(), defaultCache, Refusal::outsideHome},
        {"another user's cache", (fx.root.path() + "/home/bob/.cache").toUtf8(), defaultCache, Refusal::outsideHome},
        {"up and out by ..", (home + "/../bob/.cache").toUtf8(), defaultCache, Refusal::outsideHome},
        {"the system's cache", "/var/cache", defaultCache, Refusal::outsideHome},
        {"the system's data", "/usr/share", defaultCache, Refusal::outsideHome},
        {"a link to a real folder", (home + "/linked-cache").toUtf8(), defaultCache, Refusal::notRealFolder},
        {"a folder below a link", (home + "/via-link/inner").toUtf8(), defaultCache, Refusal::notRealFolder},
        {"missing", (home + "/nowhere").toUtf8(), defaultCache, Refusal::notRealFolder},
        {"a user folder", (home + "/Documents").toUtf8(), defaultCache, Refusal::overlaps},
        {"a folder inside a user folder", (home + "/Documents/letters").toUtf8(), defaultCache, Refusal::overlaps},
        {"the Trash", (home + "/.local/share/Trash").toUtf8(), defaultCache, Refusal::overlaps},
        {"the data home", (home + "/.local/share").toUtf8(), defaultCache, Refusal::overlaps},
        {"a folder holding the data home", (home + "/.local").toUtf8(), defaultCache, Refusal::overlaps},
        {"the config home", (home + "/.config").toUtf8(), defaultCache, Refusal::overlaps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return QByteArray(name) == "XDG_CACHE_HOME" ? c.cacheValue : QByteArray();
        });
        EXPECT_EQ(homes.cacheHome, c.expected);
        EXPECT_EQ(homes.configHome, home + "/.config");
        EXPECT_EQ(homes.dataHome, home + "/.local/share");
        EXPECT_EQ(homes.stateHome, home + "/.local/state");
        if (c.refusal) {
            EXPECT_EQ(homes.refused, (QList<XdgHomes::Refused>{{Folder::cache, *c.refusal}}));
        } else {
            EXPECT_TRUE(homes.refused.isEmpty());
        }
    }
}

TEST(XdgHomes, EachFolderIsCheckedAgainstTheOthersAsTheyEndUp) {
    XdgFixture fx;
    const QString& home = fx.home;
    const struct {
        const char* what;
        QMap<QByteArray, QString> environment;
        QMap<Folder, QString> expected;  // the folders that are not at their defaults
        QList<XdgHomes::Refused> refused;
    } cases[] = {
        {"all four moved apart", {{"XDG_CACHE_HOME", home + "/mycache"}, {"XDG_CONFIG_HOME", home + "/myconfig"},
                                  {"XDG_DATA_HOME", home + "/mydata"}, {"XDG_STATE_HOME", home + "/real"}},
         {{Folder::cache, home + "/mycache"}, {Folder::config, home + "/myconfig"}, {Folder::data, home + "/mydata"},
          {Folder::state, home + "/real"}},
         {}},
        {"the data home is the home", {{"XDG_DATA_HOME", home}}, {}, {{Folder::data, Refusal::outsideHome}}},
        {"the data home moved under the cache home: the data home keeps its default",
         {{"XDG_DATA_HOME", home + "/.cache"}}, {}, {{Folder::data, Refusal::overlaps}}},
        {"cache and state in one folder: both refused",
         {{"XDG_CACHE_HOME", home + "/mycache"}, {"XDG_STATE_HOME", home + "/mycache"}},
         {}, {{Folder::cache, Refusal::overlaps}, {Folder::state, Refusal::overlaps}}},
        {"the cache home inside the moved data home",
         {{"XDG_DATA_HOME", home + "/mydata"}, {"XDG_CACHE_HOME", home + "/mydata/Trash"}},
         {{Folder::data, home + "/mydata"}}, {{Folder::cache, Refusal::overlaps}}},
        {"everything set to the home", {{"XDG_CACHE_HOME", home}, {"XDG_CONFIG_HOME", home}, {"XDG_DATA_HOME", home},
                                        {"XDG_STATE_HOME", home}},
         {}, {{Folder::cache, Refusal::outsideHome}, {Folder::config, Refusal::outsideHome},
              {Folder::data, Refusal::outsideHome}, {Folder::state, Refusal::outsideHome}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return c.environment.value(QByteArray(name)).toUtf8();
        });
        for (Folder which : {Folder::cache, Folder::config, Folder::data, Folder::state}) {
            EXPECT_EQ(homes.folder(which), c.expected.value(which, XdgHomes::defaultFolder(home, which)))
                << XdgHomes::variableName(which);
        }
        EXPECT_EQ(homes.refused, c.refused);
    }
}

TEST(XdgHomes, UserFoldersComeFromTheConfigHomeAsResolved) {
    XdgFixture fx;
    const QString& home = fx.home;
    writeText(home + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    writeText(home + "/myconfig/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/mycache\"\n");
    const auto resolved = [&](const QByteArray& config, const QByteArray& cache) {
        return XdgHomes::resolve(home, [&](const char* name) {
            if (QByteArray(name) == "XDG_CONFIG_HOME") return config;
            return QByteArray(name) == "XDG_CACHE_HOME" ? cache : QByteArray();
        });
    };
    const XdgHomes plain = resolved({}, {});
    EXPECT_TRUE(plain.userFolders.contains(home + "/Bilder"));
    EXPECT_FALSE(plain.userFolders.contains(home + "/Pictures"));
    EXPECT_TRUE(plain.userFolders.contains(home + "/Documents"));

    // A moved config home is where the file is read; a cache home its file calls Documents is refused.
    const XdgHomes moved = resolved((home + "/myconfig").toUtf8(), (home + "/mycache").toUtf8());
    EXPECT_EQ(moved.configHome, home + "/myconfig");
    EXPECT_TRUE(moved.userFolders.contains(home + "/mycache"));
    EXPECT_TRUE(moved.userFolders.contains(home + "/Pictures"));
    EXPECT_EQ(moved.cacheHome, home + "/.cache");
    EXPECT_EQ(moved.refused, (QList<XdgHomes::Refused>{{Folder::cache, Refusal::overlaps}}));

    // The default config home's user folders stay guarded when a moved one names them otherwise.
    const XdgHomes intoBilder = resolved((home + "/myconfig").toUtf8(), (home + "/Bilder").toUtf8());
    EXPECT_EQ(intoBilder.cacheHome, home + "/.cache");
}

TEST(XdgHomes, DefaultsAndOtherHomesReadNoVariable) {
    const QString home = QStringLiteral("/home/al");
    const XdgHomes defaults = XdgHomes::defaultsFor(home);
    EXPECT_EQ(defaults.cacheHome, "/home/al/.cache");
    EXPECT_EQ(defaults.configHome, "/home/al/.config");
    EXPECT_EQ(defaults.dataHome, "/home/al/.local/share");
    EXPECT_EQ(defaults.stateHome, "/home/al/.local/state");
    EXPECT_TRUE(defaults.refused.isEmpty());

    XdgFixture fx;
    const XdgHomes resolved = XdgHomes::resolve(fx.home, [&](const char* name) {
        return QByteArray(name) == "XDG_CACHE_HOME" ? (fx.home + "/mycache").toUtf8() : QByteArray();
    });
    EXPECT_EQ(resolved.forHome(fx.home + "/"), resolved);
    const XdgHomes other = resolved.forHome(fx.home + "/Documents");
    EXPECT_EQ(other.cacheHome, fx.home + "/Documents/.cache");
    EXPECT_TRUE(other.refused.isEmpty());
}

// A user folder that is a link guards the folder it points at: a cache home holding that folder would
// offer the user's files as caches.
TEST(XdgHomes, AFolderThatAUserFolderLinksToIsGuardedToo) {
    XdgFixture fx;
    const QString& home = fx.home;
    makeFolder(home + "/store/music");
    ASSERT_TRUE(QFile::link(home + "/store/music", home + "/Music"));
    const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
        return QByteArray(name) == "XDG_CACHE_HOME" ? (home + "/store").toUtf8() : QByteArray();
    });
    EXPECT_EQ(homes.cacheHome, home + "/.cache");
    EXPECT_EQ(homes.refused, (QList<XdgHomes::Refused>{{Folder::cache, Refusal::overlaps}}));
}

// The resolver runs as the window starts: a pipe at user-dirs.dirs must not hold it, and counts as no file.
TEST(XdgHomes, APipeAtTheUserDirsFileIsNotRead) {
    XdgFixture fx;
    const QString file = fx.home + "/.config/user-dirs.dirs";
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    const XdgHomes homes = XdgHomes::resolve(fx.home, [](const char*) { return QByteArray(); });
    EXPECT_TRUE(homes.userFolders.contains(fx.home + "/Documents"));
}

// Which folders are the user's comes from user-dirs.dirs. A long but honest file (comments, say) is read,
// so a cache home moved onto its localised Documents is refused; a file that is there but cannot be read
// whole could name any folder, so no moved folder is followed, and each variable set says why.
TEST(XdgHomes, AUserDirsFileThatCannotBeReadWholeFollowsNoMovedFolder) {
    const QByteArray longComments = ("# " + QByteArray(78, 'c') + "\n").repeated(900);  // 72 KiB
    const QByteArray documents = "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    enum class Placed { longFile, oversized, pipe };
    const struct {
        const char* what;
        Placed placed;
        const char* configFile;  // where the file is placed, under the home
        QMap<QByteArray, QString> variables;  // the values under the home
        QMap<Folder, QString> followed;       // the folders that end up moved, under the home
        QList<XdgHomes::Refused> refused;
    } cases[] = {
        {"a long file: its localised Documents is guarded", Placed::longFile, ".config",
         {{"XDG_CACHE_HOME", "Dokumente"}, {"XDG_DATA_HOME", "mydata"}},
         {{Folder::data, "mydata"}},
         {{Folder::cache, Refusal::overlaps}}},
        {"a file over the size limit", Placed::oversized, ".config",
         {{"XDG_CACHE_HOME", "mycache"}, {"XDG_DATA_HOME", "mydata"}},
         {},
         {{Folder::cache, Refusal::userDirsUnreadable}, {Folder::data, Refusal::userDirsUnreadable}}},
        {"a pipe", Placed::pipe, ".config", {{"XDG_CACHE_HOME", "Dokumente"}}, {},
         {{Folder::cache, Refusal::userDirsUnreadable}}},
        {"a pipe in the moved config home", Placed::pipe, "myconfig",
         {{"XDG_CONFIG_HOME", "myconfig"}, {"XDG_CACHE_HOME", "mycache"}},
         {},
         {{Folder::cache, Refusal::userDirsUnreadable}, {Folder::config, Refusal::userDirsUnreadable}}},
        {"a variable refused already keeps its reason", Placed::pipe, ".config",
         {{"XDG_CACHE_HOME", "../bob/.cache"}, {"XDG_STATE_HOME", "mycache"}},
         {},
         {{Folder::cache, Refusal::outsideHome}, {Folder::state, Refusal::userDirsUnreadable}}},
        {"nothing moved: nothing to refuse", Placed::pipe, ".config", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XdgFixture fx;
        const QString& home = fx.home;
        makeFolder(home + "/Dokumente");
        const QString file = home + "/" + c.configFile + "/user-dirs.dirs";
        switch (c.placed) {
        case Placed::longFile: writeText(file, longComments + documents); break;
        case Placed::oversized: writeText(file, longComments.repeated(60) + documents); break;
        case Placed::pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); break;
        }
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return c.variables.contains(name) ? (home + "/" + c.variables.value(name)).toUtf8() : QByteArray();
        });
        for (const Folder which : {Folder::cache, Folder::config, Folder::data, Folder::state}) {
            const QString expected = c.followed.contains(which) ? home + "/" + c.followed.value(which)
                                                                : XdgHomes::defaultFolder(home, which);
            EXPECT_EQ(homes.folder(which).toStdString(), expected.toStdString()) << XdgHomes::variableName(which);
        }
        EXPECT_EQ(homes.refused, c.refused);
        EXPECT_EQ(homes.userFolders.contains(home + "/Dokumente"), c.placed == Placed::longFile);
        EXPECT_TRUE(homes.userFolders.contains(home + "/Desktop"));
    }
}

// A line of user-dirs.dirs is read as a shell reads it, so the localised Documents it names is guarded
// whatever the quoting; a line that cannot be told leaves the user folders unknown, and no moved folder is
// followed (each says why). A folder the user turned off is no reason to refuse.
TEST(XdgHomes, AUserDirsLineIsReadAsTheShellReadsItOrFollowsNoMovedFolder) {
    const struct {
        QByteArray line;
        std::optional<Refusal> cache;  // why the cache home moved onto ~/Dokumente is refused
        std::optional<Refusal> data;   // why the data home moved onto ~/mydata is refused
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", Refusal::overlaps, std::nullopt},
        {"XDG_DOCUMENTS_DIR=$HOME/Dokumente", Refusal::overlaps, std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"${HOME}/Dokumente\"", Refusal::overlaps, std::nullopt},
        {"export XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", Refusal::overlaps, std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\" # mine", Refusal::overlaps, std::nullopt},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\" more", Refusal::userDirsUnclear, Refusal::userDirsUnclear},
        {QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\0", 36), Refusal::userDirsUnclear, Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$XDG_HOME/Dokumente\"", Refusal::userDirsUnclear, Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente", Refusal::userDirsUnclear, Refusal::userDirsUnclear},
        {"XDG_PICTURES_DIR=Bilder", Refusal::userDirsUnclear, Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"", std::nullopt, std::nullopt},  // turned off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        XdgFixture fx;
        const QString& home = fx.home;
        makeFolder(home + "/Dokumente");
        writeText(home + "/.config/user-dirs.dirs", c.line + "\n");
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            if (QByteArray(name) == "XDG_CACHE_HOME") return (home + "/Dokumente").toUtf8();
            if (QByteArray(name) == "XDG_DATA_HOME") return (home + "/mydata").toUtf8();
            return QByteArray();
        });
        QList<XdgHomes::Refused> refused;
        if (c.cache) refused.append({Folder::cache, *c.cache});
        if (c.data) refused.append({Folder::data, *c.data});
        EXPECT_EQ(homes.refused, refused);
        EXPECT_EQ(homes.cacheHome.toStdString(), (c.cache ? home + "/.cache" : home + "/Dokumente").toStdString());
        EXPECT_EQ(homes.dataHome.toStdString(), (c.data ? home + "/.local/share" : home + "/mydata").toStdString());
    }
}

// The cache home moved onto ~/Documents: whatever user-dirs.dirs says of Documents, the cards never come to
// offer the user's documents. A value that names the home, a folder above it, a place reached by climbing
// out of it or another user's home leaves the user folders unknown; a folder turned off, kept elsewhere or
// set by a line that is no assignment leaves ~/Documents guarded under its English name.
TEST(XdgHomes, DocumentsStayGuardedWhateverUserDirsSaysOfThem) {
    const struct {
        const char* line;
        Refusal cache;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/..\"", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$HOME/../otheruser\"", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"/\"", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"${HOME}/../../etc\"", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=~/../x", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"", Refusal::userDirsUnclear},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"", Refusal::overlaps},          // turned off
        {"XDG_DOCUMENTS_DIR=\"/mnt/papers\"", Refusal::overlaps},      // kept on another disk
        {"XDG_DOCUMENTS_DIR =\"$HOME/Dokumente\"", Refusal::overlaps},  // no assignment for a shell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        XdgFixture fx;
        const QString& home = fx.home;
        makeFolder(home + "/Documents/Steuer");
        writeText(home + "/.config/user-dirs.dirs", QByteArray(c.line) + "\n");
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return QByteArray(name) == "XDG_CACHE_HOME" ? (home + "/Documents").toUtf8() : QByteArray();
        });
        EXPECT_EQ(homes.cacheHome, home + "/.cache");
        EXPECT_EQ(homes.refused, (QList<XdgHomes::Refused>{{Folder::cache, c.cache}}));
        if (c.cache == Refusal::overlaps) {
            EXPECT_TRUE(homes.userFolders.contains(home + "/Documents"));
        }
    }
}

TEST(XdgHomes, TheProcessEnvironmentMovesTheDataHomeOnlyWithAnAbsoluteValueInsideTheHome) {
    XdgFixture fx;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (fx.home + "/mydata/").toUtf8());
    EXPECT_EQ(XdgHomes::fromEnvironment(fx.home).dataHome, fx.home + "/mydata");
    for (const char* refused : {"relative/data", "/somewhere/data"}) {
        qputenv("XDG_DATA_HOME", refused);
        EXPECT_EQ(XdgHomes::fromEnvironment(fx.home).dataHome, fx.home + "/.local/share") << refused;
    }
    if (saved.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", saved);
}
