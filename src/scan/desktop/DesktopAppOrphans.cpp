#include "scan/desktop/DesktopAppOrphans.h"

#include <QSet>
#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "core/text/DefaultLocale.h"
#include "platform/Paths.h"
#include "scan/desktop/RealFolder.h"
#include "platform/files/ChildListing.h"

namespace DesktopAppOrphans {
namespace {

constexpr qint64 keptFrom = 524'288;
constexpr int measureDepth = 8;

QSet<QString> lowerChildNames(const QStringList& folders) {
    QSet<QString> names;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        for (const QString& name : listChildNames(folder)) names.insert(name.toLower());
    }
    return names;
}

bool isRunning(const QString& id, const RunningAppGuard::RunningAppsSnapshot& running) {
    return running.bundleIDs.contains(id) || running.bundleIDs.contains(id.toLower()) ||
           running.appNamesLower.contains(id.toLower());
}

void collect(QList<InstalledAppItem>& items, const QString& folder, const QSet<QString>& installedLower,
             const RunningAppGuard::RunningAppsSnapshot& running, const QString& idPrefix, AppOrigin origin) {
    for (const QString& name : listChildNames(folder)) {
        if (name.startsWith(u'.') || installedLower.contains(name.toLower()) || isRunning(name, running)) continue;
        const QString path = Paths::appending(folder, name);
        if (!isRealFolder(path)) continue;
        const QUrl url = QUrl::fromLocalFile(path);
        const qint64 size = DirectoryMeasure::directorySize(url, measureDepth);
        if (size < keptFrom) continue;
        const QString last = name.split(u'.').last();
        InstalledAppItem item;
        item.id = idPrefix + name;
        item.appURL = url;
        item.name = DefaultLocale::bi(last + QStringLiteral(" (Uninstalled Leftovers)"),
                                      last + QStringLiteral(" (已卸载应用残留)"), std::nullopt,
                                      last + QStringLiteral("（アンインストール済みアプリの残存データ）"));
        item.bundleId = name;
        item.orphanURLs = {url};
        item.orphanSizeBytes = size;
        item.isUninstalledOrphan = true;
        item.origin = origin;
        item.packageName = name;
        items << item;
    }
}

}  // namespace

QList<InstalledAppItem> scan(const DesktopAppRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running) {
    QList<InstalledAppItem> items;
    if (roots.isEmpty()) return items;
    const auto appsOf = [](const QString& root) {
        return root.isEmpty() ? QString() : Paths::appending(root, QStringLiteral("app"));
    };
    collect(items, Paths::appending(roots.xdg.home, QStringLiteral(".var/app")),
            lowerChildNames({appsOf(roots.flatpakUserRoot), appsOf(roots.flatpakSystemRoot)}), running,
            QStringLiteral("orphan-flatpak-"), AppOrigin::flatpakUser);
    QSet<QString> snaps;
    if (!roots.snapMountDir.isEmpty()) {
        for (const QString& name : listChildNames(roots.snapMountDir)) snaps.insert(name.toLower());
    }
    collect(items, Paths::appending(roots.xdg.home, QStringLiteral("snap")), snaps, running, QStringLiteral("orphan-snap-"),
            AppOrigin::snap);
    std::stable_sort(items.begin(), items.end(), [](const InstalledAppItem& a, const InstalledAppItem& b) {
        return a.orphanSizeBytes > b.orphanSizeBytes;
    });
    return items;
}

}  // namespace DesktopAppOrphans
