#include "window/InspectedItemSync.h"

#include <variant>


namespace InspectedItemSync {

namespace {

template <typename T>
std::optional<InspectedItem> firstOf(const QList<T>& list) {
    if (list.isEmpty()) return std::nullopt;
    return InspectedItem{list.first()};
}

const QList<SafeCacheRuleCard>& listOf(const ScannerLists& lists, const SafeCacheRuleCard*) { return lists.ruleCards; }
const QList<ProjectBloatItem>& listOf(const ScannerLists& lists, const ProjectBloatItem*) { return lists.projectBloats; }
const QList<DuplicateFileGroup>& listOf(const ScannerLists& lists, const DuplicateFileGroup*) {
    return lists.duplicateGroups;
}
const QList<LargeFileItem>& listOf(const ScannerLists& lists, const LargeFileItem*) { return lists.largeFiles; }
const QList<InstalledAppItem>& listOf(const ScannerLists& lists, const InstalledAppItem*) {
    return lists.installedApps;
}

}  // namespace

std::optional<InspectedItem> defaultInspectedItem(Workspace workspace, const ScannerLists& lists,
                                                     int devSubTab, const QList<LargeFileItem>& filteredLargeFiles) {
    switch (workspace) {
    case Workspace::oneClickSafe: return firstOf(lists.ruleCards);
    case Workspace::devAndDuplicates:
        if (devSubTab == 0 && !lists.projectBloats.isEmpty()) return firstOf(lists.projectBloats);
        return firstOf(lists.duplicateGroups);
    case Workspace::largeMedia: return firstOf(filteredLargeFiles);
    case Workspace::appSlimming: return firstOf(lists.installedApps);
    case Workspace::explorer: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<InspectedItem> refoundInspectedItem(const std::optional<InspectedItem>& inspected,
                                                  const ScannerLists& lists) {
    if (!inspected) return std::nullopt;
    return std::visit(
        [&](const auto& payload) -> std::optional<InspectedItem> {
            using Payload = std::decay_t<decltype(payload)>;
            for (const Payload& entry : listOf(lists, static_cast<const Payload*>(nullptr))) {
                if (entry.id == payload.id) return InspectedItem{entry};
            }
            return std::nullopt;
        },
        inspected->payload);
}

std::optional<InspectedItem> resyncedInspectedItem(const std::optional<InspectedItem>& inspected,
                                                      const ScannerLists& lists, Workspace workspace,
                                                      int devSubTab, const QList<LargeFileItem>& filteredLargeFiles) {
    if (std::optional<InspectedItem> found = refoundInspectedItem(inspected, lists)) return found;
    return defaultInspectedItem(workspace, lists, devSubTab, filteredLargeFiles);
}

std::optional<QString> mediaCandidate(const std::optional<InspectedItem>& inspected) {
    if (!inspected) return std::nullopt;
    QString path;
    if (const auto* file = std::get_if<LargeFileItem>(&inspected->payload)) {
        path = file->url.toLocalFile();
    } else if (const auto* group = std::get_if<DuplicateFileGroup>(&inspected->payload)) {
        if (group->members.isEmpty()) return std::nullopt;
        path = group->members.first().url.toLocalFile();
    } else {
        return std::nullopt;
    }
    if (!isPlayableMediaPath(path)) return std::nullopt;
    return path;
}

}  // namespace InspectedItemSync
