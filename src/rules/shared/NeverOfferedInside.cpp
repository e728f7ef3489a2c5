#include "rules/shared/NeverOfferedInside.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "core/apps/WebEngineCacheFolders.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "rules/shared/NeverOffered.h"
#include "rules/shared/WebEngineNames.h"

namespace NeverOfferedInside {
namespace {

bool isRealFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the listed entry is a folder itself (a link to one is not).
bool isFolderEntry(DIR* dir, const dirent* entry) {
    if (entry->d_type == DT_DIR) return true;
    if (entry->d_type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool isDotOrDotDot(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

bool isGeckoData(const QString& name) { return WebEngineNames::isOneOf(name, WebEngineNames::geckoProfileData); }

}  // namespace

bool namesProfileData(const QString& name) { return namesProfileData(name, Names::profileDataOrCredentialStore); }

bool namesProfileData(const QString& name, Names names) {
    const bool named = names == Names::profileDataOrCredentialStore ? ExtendedRulesEngine::namesNeverOfferedData(name)
                                                                    : ExtendedRulesEngine::namesProfileData(name);
    return named || WebEngineNames::isOneOf(name, WebEngineNames::chromiumDataFolderFiles) || isGeckoData(name);
}

Look look(const QString& folder, int maxDepth, Names names) {
    Look result;
    const QByteArray root = QFile::encodeName(Paths::standardizedPath(folder));
    if (!isRealFolder(root)) return result;
    // Folders still to look through, each with its depth below the root.
    std::vector<std::pair<QByteArray, int>> toEnter{{root, 0}};
    while (!toEnter.empty()) {
        if (isTaskCancelled()) {
            result.complete = false;
            break;
        }
        auto [here, depth] = std::move(toEnter.back());
        toEnter.pop_back();
        const int fd = ::open(here.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            // Gone since it was listed: it holds nothing any more. Anything else is a folder not looked at.
            if (errno != ENOENT) result.complete = false;
            continue;
        }
        DIR* dir = ::fdopendir(fd);
        if (dir == nullptr) {
            ::close(fd);
            result.complete = false;
            continue;
        }
        QByteArray path = here + '/';
        const qsizetype folderLength = path.size();
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            if (isDotOrDotDot(entry->d_name)) continue;
            // A folder at the limit is only looked into to see that it is empty.
            if (depth >= maxDepth) {
                result.complete = false;
                break;
            }
            path.truncate(folderLength);
            path.append(entry->d_name);
            if (namesProfileData(QFile::decodeName(entry->d_name), names)) {
                // What cannot be named as text cannot be left out of what is offered by name.
                if (!Paths::pathSurvivesAsText(path)) result.complete = false;
                result.found.append(QFile::decodeName(path));
            } else if (isFolderEntry(dir, entry)) {
                toEnter.emplace_back(path, depth + 1);
            }
            errno = 0;
        }
        if (errno != 0) result.complete = false;
        ::closedir(dir);
    }
    result.found.sort();
    return result;
}

Beside::Beside(const QString& folder, const QStringList& found) : root_(Paths::standardizedPath(folder)) {
    for (const QString& entry : found) {
        const QString path = Paths::standardizedPath(entry);
        if (path == root_ || !Paths::isSameOrInside(path, root_)) continue;
        QString up = Paths::parentPath(path);
        direct_[up] |= isGeckoData(Paths::lastPathComponent(path)) ? gecko : chromium;
        // Each folder on the way is added once: the walk up stops at one already there.
        for (; up != root_ && !holding_.contains(up); up = Paths::parentPath(up)) holding_.insert(up);
    }
}

bool Beside::mayOffer(const QString& part) const {
    const QString path = Paths::standardizedPath(part);
    const QString parent = Paths::parentPath(path);
    const bool inProfile = parent == root_ ? direct_.contains(root_) : holding_.contains(parent);
    if (!inProfile) return true;
    // Only an engine's own cache, directly in a folder that holds that engine's data.
    const quint8 engines = direct_.value(parent);
    const QString name = Paths::lastPathComponent(path);
    const bool engineCache = ((engines & chromium) && WebEngineCacheFolders::isChromiumCache(name)) ||
                             ((engines & gecko) && WebEngineCacheFolders::isGeckoCache(name));
    if (!engineCache) return false;
    // A folder named like a cache in a site's or an extension's storage is that site's or extension's.
    if (parent == root_) return true;
    const QStringList between = parent.mid(root_ == QLatin1String("/") ? 1 : root_.size() + 1).split(u'/');
    for (const QString& component : between) {
        if (WebEngineNames::isOneOf(component, WebEngineNames::siteOrExtensionStorage)) return false;
    }
    return true;
}

}  // namespace NeverOfferedInside
