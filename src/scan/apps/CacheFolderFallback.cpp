#include "scan/apps/CacheFolderFallback.h"

#include <QStringList>
#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/AppCacheFolderSkip.h"

namespace CacheFolderFallback {
namespace {

constexpr qint64 keptAbove = 1'000'000;
constexpr int measureDepth = 5;

}  // namespace

QString displayName(const QString& folderName) {
    QString words = folderName.split(u'.').last();
    bool atWordStart = true;
    for (QChar& c : words) {
        if (c == u' ') {
            atWordStart = true;
            continue;
        }
        c = atWordStart ? c.toUpper() : c.toLower();
        atWordStart = false;
    }
    return words;
}

QList<InstalledAppItem> scan(const QUrl& home, const RunningAppGuard::RunningAppsSnapshot& running,
                             const QHash<QString, QString>& namesByLowerId) {
    const QString caches = Paths::appending(home.toLocalFile(), QStringLiteral("Library/Caches"));
    QList<InstalledAppItem> items;
    for (const QString& name : listChildNames(caches)) {
        if (isTaskCancelled()) break;
        if (ExtendedRulesEngine::isLeftOutOfAppCaches(name, running)) continue;
        const QString path = Paths::appending(caches, name);
        const QUrl url = QUrl::fromLocalFile(path);
        const qint64 size = DirectoryMeasure::directorySize(url, measureDepth);
        if (size <= keptAbove) continue;
        InstalledAppItem item;
        item.id = path;
        item.appURL = url;
        item.name = namesByLowerId.value(name.toLower(), displayName(name));
        item.origin = AppOrigin::cacheFolder;
        item.bundleId = name;
        item.appSizeBytes = 0;
        item.orphanURLs = {url};
        item.orphanSizeBytes = size;
        items.append(item);
    }
    std::stable_sort(items.begin(), items.end(), [](const InstalledAppItem& a, const InstalledAppItem& b) {
        return a.orphanSizeBytes > b.orphanSizeBytes;
    });
    return items;
}

}  // namespace CacheFolderFallback
