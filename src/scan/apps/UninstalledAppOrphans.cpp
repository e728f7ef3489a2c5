#include "scan/apps/UninstalledAppOrphans.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "core/text/DefaultLocale.h"
#include "platform/Paths.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/files/ChildListing.h"
#include "scan/apps/BundleIdentifierName.h"
#include "scan/apps/InstalledIdentifierJudge.h"

namespace ExtendedRulesEngine {
namespace {

constexpr qint64 keptFrom = 524'288;
constexpr int measureDepth = 6;

struct CandidateFolder {
    const char* name;
    bool preferenceFiles;
};

constexpr CandidateFolder candidateFolders[] = {
    {"Application Support", false},
    {"Caches", false},
    {"Containers", false},
    {"Preferences", true},
};

struct Group {
    QString identifier;
    QList<QUrl> urls;
};

QSet<QString> installedIdentifiers(const QStringList& folders) {
    QSet<QString> identifiers;
    for (const QString& folder : folders) {
        for (const QString& bundle : topLevelAppBundles(folder)) {
            if (const auto id = BundleInfo::bundleIdentifier(bundle)) identifiers.insert(id->toLower());
        }
    }
    return identifiers;
}

InstalledAppItem itemFor(const Group& group, const QList<qint64>& sizes, qint64 total) {
    const QString last = group.identifier.split(u'.').last();
    InstalledAppItem item;
    item.id = QStringLiteral("orphan-") + group.identifier;
    item.appURL = group.urls.first();
    item.name = DefaultLocale::bi(last + QStringLiteral(" (Uninstalled Leftovers)"),
                                     last + QStringLiteral(" (已卸载应用残留)"), std::nullopt,
                                      last + QStringLiteral("（アンインストール済みアプリの残存データ）"));
    item.bundleId = group.identifier;
    item.appSizeBytes = 0;
    item.orphanURLs = group.urls;
    item.orphanSizeBytes = total;
    for (qsizetype i = 0; i < group.urls.size(); ++i) item.scannedPlaces[group.urls[i].path()].sizeBytes = sizes[i];
    item.isUninstalledOrphan = true;
    item.isSelected = false;
    return item;
}

}  // namespace

QList<InstalledAppItem> scanUninstalledAppOrphans(const QUrl& home,
                                                  const RunningAppGuard::RunningAppsSnapshot& running,
                                                  const ApplicationRoots& roots) {
    InstalledIdentifierJudge judge(installedIdentifiers(roots.installedApplicationFolders), running,
                                   ApplicationLocator(roots.installedApplicationFolders, roots.trashFolders));

    // Groups keep the order in which their identifiers were first met, so equal sizes list the same
    // way on every run.
    QList<Group> groups;
    QHash<QString, qsizetype> groupIndex;
    const QString library = Paths::appending(home.toLocalFile(), QStringLiteral("Library"));
    for (const CandidateFolder& candidate : candidateFolders) {
        const QString folder = Paths::appending(library, QLatin1String(candidate.name));
        for (const QString& name : listChildNames(folder)) {
            if (name.startsWith(u'.')) continue;
            const auto identifier = extractBundleID(name, candidate.preferenceFiles);
            if (!identifier || judge.isBundleInstalled(*identifier)) continue;
            auto at = groupIndex.constFind(*identifier);
            if (at == groupIndex.cend()) {
                at = groupIndex.insert(*identifier, groups.size());
                groups.append(Group{*identifier, {}});
            }
            groups[*at].urls.append(QUrl::fromLocalFile(Paths::appending(folder, name)));
        }
    }

    QList<InstalledAppItem> items;
    for (const Group& group : std::as_const(groups)) {
        qint64 total = 0;
        QList<qint64> sizes;
        for (const QUrl& url : group.urls) {
            sizes.append(DirectoryMeasure::directorySize(url, measureDepth));
            total += sizes.last();
        }
        if (total >= keptFrom) items.append(itemFor(group, sizes, total));
    }
    std::stable_sort(items.begin(), items.end(), [](const InstalledAppItem& a, const InstalledAppItem& b) {
        return a.orphanSizeBytes > b.orphanSizeBytes;
    });
    return items;
}

}  // namespace ExtendedRulesEngine
