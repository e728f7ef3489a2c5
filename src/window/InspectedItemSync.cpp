#include "window/InspectedItemSync.h"

#include <variant>


namespace InspectedItemSync {

namespace {

template <typename T>
std::optional<MacInspectedItem> firstOf(const QList<T>& list) {
    if (list.isEmpty()) return std::nullopt;
    return MacInspectedItem{list.first()};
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

std::optional<MacInspectedItem> defaultInspectedItem(VerezAzaviWorkspace workspace, const ScannerLists& lists,
                                                     int devSubTab, const QList<LargeFileItem>& filteredLargeFiles) {
    switch (workspace) {
    case VerezAzaviWorkspace::oneClickSafe: return firstOf(lists.ruleCards);
    case VerezAzaviWorkspace::devAndDuplicates:
        if (devSubTab == 0 && !lists.projectBloats.isEmpty()) return firstOf(lists.projectBloats);
        return firstOf(lists.duplicateGroups);
    case VerezAzaviWorkspace::largeMedia: return firstOf(filteredLargeFiles);
    case VerezAzaviWorkspace::appSlimming: return firstOf(lists.installedApps);
    case VerezAzaviWorkspace::rerudOzad: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<MacInspectedItem> resyncedInspectedItem(const std::optional<MacInspectedItem>& inspected,
                                                      const ScannerLists& lists, VerezAzaviWorkspace workspace,
                                                      int devSubTab, const QList<LargeFileItem>& filteredLargeFiles) {
    if (inspected) {
        std::optional<MacInspectedItem> found = std::visit(
            [&](const auto& payload) -> std::optional<MacInspectedItem> {
                using Payload = std::decay_t<decltype(payload)>;
                for (const Payload& entry : listOf(lists, static_cast<const Payload*>(nullptr))) {
                    if (entry.id == payload.id) return MacInspectedItem{entry};
                }
                return std::nullopt;
            },
            inspected->payload);
        if (found) return found;
    }
    return defaultInspectedItem(workspace, lists, devSubTab, filteredLargeFiles);
}

std::optional<QString> mediaCandidate(const std::optional<MacInspectedItem>& inspected) {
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
