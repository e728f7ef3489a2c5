#include "scan/apps/ApplicationLocator.h"

#include <dirent.h>

#include <QFile>
#include <utility>

#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "platform/bundles/BundleInfo.h"
#include "scan/apps/ResolvedPath.h"
#include "scan/desktop/RealFolder.h"

namespace {

// Bundles at `folder` and, for plain sub-folders, below it, down to `levelsLeft` levels.
void collectBundles(const QString& folder, int levelsLeft, QStringList& bundles) {
    if (levelsLeft <= 0 || isTaskCancelled()) return;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) return;
    QStringList subFolders;
    const QByteArray folderBytes = QFile::encodeName(folder);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        // A path whose text names another entry would read another bundle's information.
        if (!Paths::pathSurvivesAsText(folderBytes + '/' + entry->d_name)) continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = Paths::appending(folder, name);
        if (Paths::pathExtension(name) == QLatin1String("app")) {
            bundles.append(path);
        } else if (isRealFolder(path)) {
            subFolders.append(path);
        }
    }
    ::closedir(dir);
    for (const QString& sub : subFolders) collectBundles(sub, levelsLeft - 1, bundles);
}

}  // namespace

ApplicationLocator::ApplicationLocator(QStringList applicationFolders, QStringList trashFolders)
    : applicationFolders_(std::move(applicationFolders)), trashFolders_(std::move(trashFolders)) {}

void ApplicationLocator::buildIndex() {
    QHash<QString, QStringList> index;
    for (const QString& folder : applicationFolders_) {
        QStringList bundles;
        collectBundles(folder, searchDepth + 1, bundles);
        for (const QString& bundle : bundles) {
            if (const auto identifier = BundleInfo::bundleIdentifier(bundle)) {
                index[identifier->toLower()].append(bundle);
            }
        }
    }
    bundlesByIdentifier_ = std::move(index);
}

bool ApplicationLocator::isInTrash(const QString& realPath) const {
    if (realPath.contains(QLatin1String("/.Trash/"))) return true;
    for (const QString& trash : trashFolders_) {
        if (Paths::isSameOrInside(realPath, trash)) return true;
        const auto realTrash = resolvedPath(trash);
        if (realTrash && Paths::isSameOrInside(realPath, *realTrash)) return true;
    }
    return false;
}

QStringList ApplicationLocator::applicationLocationsForIdentifier(const QString& identifier) {
    if (!bundlesByIdentifier_) buildIndex();
    QStringList locations;
    for (const QString& bundle : bundlesByIdentifier_->value(identifier.toLower())) {
        const auto real = resolvedPath(bundle);
        if (real && !isInTrash(*real)) locations.append(bundle);
    }
    return locations;
}
