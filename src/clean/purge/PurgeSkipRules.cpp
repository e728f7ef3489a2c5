#include "clean/purge/PurgeSkipRules.h"

#include "clean/selection/SelectionRules.h"
#include "platform/Paths.h"

namespace PurgeSkipRules {

bool isProtectedFolder(const QString& path, const QStringList& anchors) {
    const QString standardized = Paths::standardizedPath(path);
    if (!standardized.startsWith(u'/') || standardized == QLatin1String("/")) return true;
    for (const QString& anchor : anchors) {
        if (anchor.isEmpty()) continue;
        // The anchor lies at or below the item: removing the item would take the anchor with it.
        if (Paths::isSameOrInside(anchor, standardized)) return true;
    }
    return false;
}

bool holdsKeptOriginal(const QString& path, const Context& context) {
    const QString folder = Paths::standardizedPath(path);
    const QString prefix = folder == QLatin1String("/") ? folder : folder + u'/';
    for (const QString& kept : context.lockedOriginalPaths) {
        // The set holds every kept path in standardized form too, so a prefix test on the text suffices.
        if (!kept.startsWith(prefix) || kept.size() == prefix.size()) continue;
        if (!context.exists || context.exists(kept)) return true;
    }
    return false;
}

Context withBusyPlaces(Context context) {
    context.busyPlaces = std::make_shared<const RunningAppGuard::BusyPlaces>(context.running, context.desktopHomes);
    return context;
}

std::optional<Reason> skipReason(const QUrl& url, const Context& context, QString* busyApp) {
    const QString path = url.path();
    QStringList anchors = context.homeFolders;
    anchors.append(context.trashDir);
    anchors.append(context.protectedFolders);
    if (!url.isLocalFile() || isProtectedFolder(path, anchors)) return Reason::protectedFolder;
    for (const QString& folder : context.protectedFolders) {
        if (!folder.isEmpty() && Paths::isSameOrInside(path, folder)) return Reason::protectedFolder;
    }

    const QString& trash = context.trashDir;
    if (path == trash || path.startsWith(trash + u'/')) return Reason::insideTrash;
    // Also by standardized path: "a/../Trash/x" names the same place.
    if (Paths::isSameOrInside(path, trash)) return Reason::insideTrash;

    if (SelectionRules::isLocked(url, context.lockedOriginalPaths)) return Reason::keptOriginal;
    // Removing the folder would take the copy that was chosen to stay with it.
    if (holdsKeptOriginal(path, context)) return Reason::holdsKeptOriginal;
    if (path.endsWith(QLatin1String("/Docker.raw"))) return Reason::dockerImage;
    if (path.contains(QLatin1String("/com.docker.docker"))) return Reason::dockerData;
    const auto owner = context.busyPlaces
                           ? RunningAppGuard::busyOwnerApp(url, *context.busyPlaces)
                           : RunningAppGuard::busyOwnerApp(url, context.running, context.desktopHomes);
    if (owner) {
        if (busyApp) *busyApp = *owner;
        return Reason::busyApplication;
    }
    return std::nullopt;
}

}  // namespace PurgeSkipRules
