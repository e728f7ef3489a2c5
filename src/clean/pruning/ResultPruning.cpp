#include "clean/pruning/ResultPruning.h"

#include <algorithm>

namespace ResultPruning {

namespace {

template <typename T>
void removeCleaned(QList<T>& list, const QSet<QString>& cleaned) {
    list.removeIf([&cleaned](const T& item) { return cleaned.contains(item.url.path()); });
}

QList<QUrl> remainingLeftovers(const QList<QUrl>& urls, const QSet<QString>& cleaned) {
    QList<QUrl> remaining;
    for (const QUrl& url : urls) {
        if (!cleaned.contains(url.path())) remaining.append(url);
    }
    return remaining;
}

}  // namespace

void pruneRuleCards(QList<SafeCacheRuleCard>& cards, const QSet<QString>& cleaned) {
    for (qsizetype i = cards.size() - 1; i >= 0; --i) {
        removeCleaned(cards[i].subItems, cleaned);
        if (cards[i].subItems.isEmpty()) cards.removeAt(i);
    }
}

void pruneBloats(QList<ProjectBloatItem>& bloats, const QSet<QString>& cleaned) { removeCleaned(bloats, cleaned); }

void pruneDuplicateGroups(QList<DuplicateFileGroup>& groups, const QSet<QString>& cleaned) {
    for (qsizetype i = groups.size() - 1; i >= 0; --i) {
        removeCleaned(groups[i].members, cleaned);
        if (groups[i].members.size() < 2) groups.removeAt(i);
    }
}

void pruneLargeFiles(QList<LargeFileItem>& files, const QSet<QString>& cleaned) { removeCleaned(files, cleaned); }

void pruneInstalledApps(QList<InstalledAppItem>& apps, const QSet<QString>& cleaned, bool cleanOrphansOnly) {
    for (qsizetype i = apps.size() - 1; i >= 0; --i) {
        InstalledAppItem& app = apps[i];
        if (!app.isSelected) continue;
        if (app.isUninstalledOrphan || (cleanOrphansOnly && app.appSizeBytes == 0)) {
            if (remainingLeftovers(app.orphanURLs, cleaned).isEmpty()) apps.removeAt(i);
        } else if (cleanOrphansOnly) {
            const QList<QUrl> remaining = remainingLeftovers(app.orphanURLs, cleaned);
            const qint64 share = app.orphanSizeBytes / std::max<qint64>(app.orphanURLs.size(), 1);
            app.orphanURLs = remaining;
            app.orphanSizeBytes = share * remaining.size();
            app.isUninstalledOrphan = false;
            app.isSelected = false;
        } else if (cleaned.contains(app.appURL.path())) {
            apps.removeAt(i);
        }
    }
}

}  // namespace ResultPruning
