#include "window/WorkspaceFilters.h"

#include <algorithm>
#include <variant>

namespace WorkspaceFilters {

namespace {

bool matches(const QString& query, const QString& first, const QString& second) {
    return query.isEmpty() || first.toLower().contains(query) || second.toLower().contains(query);
}

std::optional<QUrl> previewOf(const SafeCacheRuleCard& card) {
    for (const CacheSubItem& item : card.subItems) {
        if (!item.isReadOnlyGuidance) return item.url;
    }
    if (!card.subItems.isEmpty()) return card.subItems.first().url;
    return std::nullopt;
}
std::optional<QUrl> previewOf(const ProjectBloatItem& item) { return item.url; }
std::optional<QUrl> previewOf(const DuplicateFileGroup& group) {
    if (group.members.isEmpty()) return std::nullopt;
    return group.members.first().url;
}
std::optional<QUrl> previewOf(const LargeFileItem& item) { return item.url; }
std::optional<QUrl> previewOf(const InstalledAppItem& item) { return item.appURL; }

}  // namespace

QString normalizedQuery(const QString& fieldText) { return fieldText.trimmed().toLower(); }

QList<SafeCacheRuleCard> filteredSafeCards(const QList<SafeCacheRuleCard>& cards, CleanCategoryFilter category) {
    if (category == CleanCategoryFilter::all) return cards;
    QList<SafeCacheRuleCard> kept;
    for (const SafeCacheRuleCard& card : cards) {
        if (card.category == category) kept.append(card);
    }
    return kept;
}

QList<LargeFileItem> filteredLargeFiles(const QList<LargeFileItem>& files, LargeFileCategory category,
                                        const QString& searchText) {
    const QString query = normalizedQuery(searchText);
    // Nothing filtered out: the same list, shared rather than copied file by file.
    if (category == LargeFileCategory::all && query.isEmpty()) return files;
    QList<LargeFileItem> kept;
    for (const LargeFileItem& file : files) {
        if (category != LargeFileCategory::all && file.category != category) continue;
        if (matches(query, file.name, file.displayPath)) kept.append(file);
    }
    return kept;
}

QList<InstalledAppItem> filteredInstalledApps(const QList<InstalledAppItem>& apps, const QString& searchText,
                                              int sortMode) {
    const QString query = normalizedQuery(searchText);
    QList<InstalledAppItem> kept;
    for (const InstalledAppItem& app : apps) {
        if (matches(query, app.name, app.bundleId)) kept.append(app);
    }
    const auto total = [](const InstalledAppItem& app) { return app.totalSizeBytes(); };
    switch (sortMode) {
    case 1:
        std::stable_sort(kept.begin(), kept.end(), [&](const InstalledAppItem& a, const InstalledAppItem& b) {
            if (a.orphanSizeBytes != b.orphanSizeBytes) return a.orphanSizeBytes > b.orphanSizeBytes;
            return total(a) > total(b);
        });
        break;
    case 2:
        std::stable_sort(kept.begin(), kept.end(), [](const InstalledAppItem& a, const InstalledAppItem& b) {
            if (a.isUninstalledOrphan != b.isUninstalledOrphan) return a.isUninstalledOrphan;
            return a.orphanSizeBytes > b.orphanSizeBytes;
        });
        break;
    default:
        std::stable_sort(kept.begin(), kept.end(),
                         [&](const InstalledAppItem& a, const InstalledAppItem& b) { return total(a) > total(b); });
        break;
    }
    return kept;
}

std::optional<QUrl> currentQuickLookURL(const std::optional<InspectedItem>& inspected) {
    if (!inspected) return std::nullopt;
    return std::visit([](const auto& payload) { return previewOf(payload); }, inspected->payload);
}

}  // namespace WorkspaceFilters
