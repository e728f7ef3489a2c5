#include "platform/dirs/XdgHomes.h"

#include "platform/UserDefaults.h"

#include <fcntl.h>

#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>

#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/dirs/UserDirs.h"
#include "platform/files/OwnedFd.h"

namespace {

using Folder = XdgHomes::Folder;
using Refusal = XdgHomes::Refusal;

constexpr std::array<Folder, 4> allFolders{Folder::cache, Folder::config, Folder::data, Folder::state};

// The user folders every desktop has, under the English names xdg-user-dirs gives them.
constexpr std::array<std::pair<const char*, const char*>, 8> standardUserFolders{{
    {"DESKTOP", "Desktop"},
    {"DOWNLOAD", "Downloads"},
    {"TEMPLATES", "Templates"},
    {"PUBLICSHARE", "Public"},
    {"DOCUMENTS", "Documents"},
    {"MUSIC", "Music"},
    {"PICTURES", "Pictures"},
    {"VIDEOS", "Videos"},
}};

// The field of `homes` that holds `which` (const or not, as `homes` is).
template <typename Homes>
auto& slot(Homes& homes, Folder which) {
    switch (which) {
    case Folder::cache: return homes.cacheHome;
    case Folder::config: return homes.configHome;
    case Folder::data: return homes.dataHome;
    case Folder::state: break;
    }
    return homes.stateHome;
}

// Whether `path` (strictly inside `home`) is a folder reached from the home one name at a time without
// following a symbolic link. The home itself may be reached through one: some systems link /home.
bool isRealFolderBelow(const QString& home, const QString& path) {
    OwnedFd folder(::open(QFile::encodeName(home).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return false;
    const QString below = path.mid(home == QLatin1String("/") ? 1 : home.size() + 1);
    for (const QString& name : below.split(u'/', Qt::SkipEmptyParts)) {
        OwnedFd next(::openat(folder.get(), QFile::encodeName(name).constData(),
                              O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) return false;
        folder = std::move(next);
    }
    return true;
}

// The folder a variable moves its home to, or the refusal; none when the variable makes no move at all
// (unset, empty or relative, which the XDG rules say to ignore).
struct Candidate {
    QString path;
    std::optional<Refusal> refusal;
};

std::optional<Candidate> candidateOf(const QByteArray& value, const QString& home) {
    if (!value.startsWith('/')) return std::nullopt;
    if (!Paths::pathSurvivesAsText(value)) return Candidate{{}, Refusal::notRealFolder};
    const QString path = Paths::standardizedPath(QFile::decodeName(value));
    if (path == home || !Paths::isSameOrInside(path, home)) return Candidate{path, Refusal::outsideHome};
    if (!isRealFolderBelow(home, path)) return Candidate{path, Refusal::notRealFolder};
    return Candidate{path, std::nullopt};
}

}  // namespace

const char* XdgHomes::variableName(Folder which) {
    switch (which) {
    case Folder::cache: return "XDG_CACHE_HOME";
    case Folder::config: return "XDG_CONFIG_HOME";
    case Folder::data: return "XDG_DATA_HOME";
    case Folder::state: break;
    }
    return "XDG_STATE_HOME";
}

const char* XdgHomes::defaultRelative(Folder which) {
    switch (which) {
    case Folder::cache: return ".cache";
    case Folder::config: return ".config";
    case Folder::data: return ".local/share";
    case Folder::state: break;
    }
    return ".local/state";
}

QString XdgHomes::defaultFolder(const QString& home, Folder which) {
    return Paths::appending(home, QString::fromLatin1(defaultRelative(which)));
}

QString XdgHomes::place(const QString& relative) const {
    for (const Folder which : allFolders) {
        const QLatin1String prefix(defaultRelative(which));
        if (relative == prefix) return folder(which);
        if (relative.startsWith(prefix) && relative.size() > prefix.size() && relative[prefix.size()] == u'/') {
            return Paths::appending(folder(which), relative.mid(prefix.size() + 1));
        }
    }
    return Paths::appending(home, relative);
}

QString XdgHomes::folder(Folder which) const { return slot(*this, which); }

namespace {

// The folders the program keeps its own files in under `homes`, the settings folder first at the place
// `configHomeVariable` gives it. The names are those UserDefaults and the history store use.
QStringList ownFoldersOf(const XdgHomes& homes, const QByteArray& configHomeVariable) {
    QStringList folders;
    if (homes.home.isEmpty()) return folders;
    const auto add = [&folders](const QString& folder) {
        const QString standardized = Paths::standardizedPath(folder);
        if (!standardized.isEmpty() && !folders.contains(standardized)) folders.append(standardized);
    };
    add(Paths::parentPath(UserDefaults::filePathFor(homes.home, configHomeVariable)));
    add(Paths::parentPath(UserDefaults::earlierFilePathFor(homes)));
    add(Paths::appending(homes.dataHome, QStringLiteral("Kestrale")));
    return folders;
}

}  // namespace

XdgHomes XdgHomes::defaultsFor(const QString& home) {
    XdgHomes homes;
    homes.home = home;
    for (Folder which : allFolders) slot(homes, which) = defaultFolder(home, which);
    homes.ownFolders = ownFoldersOf(homes, {});
    return homes;
}

namespace {

// The user folders of one config home: the file's entries, and the folders they make, the standard ones
// at their English names under the home when the file leaves them out, turns them off or keeps them
// outside the home.
struct UserFolders {
    UserDirs::File file;
    QStringList folders;
};

UserFolders userFoldersOf(const QString& home, const QString& configHome) {
    // Read without blocking and only as a regular file (UserDirs::read sees to it): the resolver runs when
    // the window starts, and a pipe or a device standing at the name must not hold it.
    UserFolders result{UserDirs::read(home, configHome), {}};
    QStringList& folders = result.folders;
    const auto add = [&folders](const QString& path) {
        if (!path.isEmpty() && !folders.contains(path)) folders.append(path);
    };
    for (const auto& [key, english] : standardUserFolders) {
        const QString named =
            UserDirs::folderFor(result.file.entries, QString::fromLatin1(key), home, QString::fromLatin1(english));
        // A folder turned off or kept outside the home leaves its English name behind, where the user's
        // files may well still be: that folder stays guarded.
        add(Paths::standardizedPath(named.isEmpty() ? Paths::appending(home, QString::fromLatin1(english)) : named));
    }
    for (const UserDirs::Entry& entry : result.file.entries) add(entry.path);
    return result;
}

}  // namespace

XdgHomes XdgHomes::unmovedFor(const QString& home) {
    XdgHomes homes = defaultsFor(home);
    UserFolders user = userFoldersOf(home, homes.configHome);
    homes.userFolders = std::move(user.folders);
    homes.userDirs = std::move(user.file.entries);
    return homes;
}

QString XdgHomes::userFolder(const QString& key, const QString& englishName) const {
    return UserDirs::folderFor(userDirs, key, home, englishName);
}

XdgHomes XdgHomes::resolve(const QString& givenHome, const std::function<QByteArray(const char*)>& getenv) {
    const QString home = Paths::standardizedPath(givenHome);
    XdgHomes homes = defaultsFor(givenHome);
    if (home.isEmpty() || home == QLatin1String("/")) return homes;

    std::array<std::optional<Refusal>, 4> refusals{};
    for (Folder which : allFolders) {
        const std::optional<Candidate> candidate =
            candidateOf(getenv ? getenv(variableName(which)) : QByteArray(), home);
        if (!candidate) continue;
        if (candidate->refusal) refusals[size_t(which)] = candidate->refusal;
        else slot(homes, which) = candidate->path;
    }

    // The user folders a moved folder must keep clear of: those the default config home names, and
    // those a moved one names (its own file may call Documents something else). The config home settled
    // below is one of these two, so both lists are kept and the result takes its list from them.
    const QString defaultConfig = defaultFolder(givenHome, Folder::config);
    const UserFolders ofDefaultConfig = userFoldersOf(givenHome, defaultConfig);
    const QString movedConfig = homes.configHome;
    const UserFolders ofMovedConfig =
        movedConfig != defaultConfig ? userFoldersOf(givenHome, movedConfig) : UserFolders{};
    const auto settle = [&](const UserFolders& of) {
        homes.userFolders = of.folders;
        homes.userDirs = of.file.entries;
        homes.ownFolders = ownFoldersOf(homes, getenv ? getenv(variableName(Folder::config)) : QByteArray());
        for (Folder which : allFolders) {
            if (refusals[size_t(which)]) homes.refused.append({which, *refusals[size_t(which)]});
        }
        return homes;
    };
    // A file that is there but cannot be read whole, or a line of it whose value cannot be told, may name
    // any folder as Documents: which folders are the user's is not known, so no moved folder is followed
    // (a variable refused already keeps its reason).
    const bool unreadable = ofDefaultConfig.file.unreadable || ofMovedConfig.file.unreadable;
    if (unreadable || ofDefaultConfig.file.unclear || ofMovedConfig.file.unclear) {
        for (Folder which : allFolders) {
            if (slot(homes, which) == defaultFolder(givenHome, which)) continue;
            slot(homes, which) = defaultFolder(givenHome, which);
            refusals[size_t(which)] = unreadable ? Refusal::userDirsUnreadable : Refusal::userDirsUnclear;
        }
        return settle(ofDefaultConfig);
    }
    QStringList guarded = ofDefaultConfig.folders;
    for (const QString& folder : ofMovedConfig.folders) {
        if (!guarded.contains(folder)) guarded.append(folder);
    }
    // A user folder that is a link guards the folder it points at as well.
    for (qsizetype i = 0, count = guarded.size(); i < count; ++i) {
        const QString real = QFileInfo(guarded[i]).canonicalFilePath();
        if (!real.isEmpty() && !guarded.contains(real)) guarded.append(real);
    }

    const auto meetsUserFolder = [&guarded](const QString& path) {
        for (const QString& user : guarded) {
            if (Paths::overlaps(path, user)) return true;
        }
        return false;
    };
    const auto refuse = [&](Folder which) {
        slot(homes, which) = defaultFolder(givenHome, which);
        refusals[size_t(which)] = Refusal::overlaps;
    };
    // The data home holds the Trash and the purge history: it is settled first, against the user
    // folders and the places the other three have when they are not moved.
    if (const QString data = homes.dataHome; data != defaultFolder(givenHome, Folder::data)) {
        bool meets = meetsUserFolder(data);
        for (Folder other : {Folder::cache, Folder::config, Folder::state}) {
            meets = meets || Paths::overlaps(data, defaultFolder(givenHome, other));
        }
        if (meets) refuse(Folder::data);
    }
    // Then each other moved folder that meets a user folder, the data home (and so the Trash in it) or
    // one another goes back to its default, all that meet in one round together so the outcome does not
    // hang on their order; the defaults never meet one another, so this ends within three rounds.
    for (bool changed = true; changed;) {
        QList<Folder> meeting;
        for (Folder which : {Folder::cache, Folder::config, Folder::state}) {
            const QString path = slot(homes, which);
            if (path == defaultFolder(givenHome, which)) continue;
            bool meets = meetsUserFolder(path);
            for (Folder other : allFolders) {
                meets = meets || (other != which && Paths::overlaps(path, slot(homes, other)));
            }
            if (meets) meeting.append(which);
        }
        for (Folder which : meeting) refuse(which);
        changed = !meeting.isEmpty();
    }

    return settle(homes.configHome == defaultConfig ? ofDefaultConfig : ofMovedConfig);
}

XdgHomes XdgHomes::fromEnvironment(const QString& home) {
    return resolve(home, [](const char* name) { return qgetenv(name); });
}

const XdgHomes& XdgHomes::ofRealHome() {
    // Function-local: made once, by the first caller, whichever thread that is.
    static const XdgHomes homes = fromEnvironment(RealHome::path());
    return homes;
}

XdgHomes XdgHomes::forHome(const QString& otherHome) const {
    if (Paths::standardizedPath(otherHome) == Paths::standardizedPath(home)) return *this;
    return unmovedFor(otherHome);
}
