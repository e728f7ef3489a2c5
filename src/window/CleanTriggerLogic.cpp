#include "window/CleanTriggerLogic.h"

#include <algorithm>

#include "clean/batches/PurgeBatches.h"
#include "clean/purge/PurgeWorker.h"
#include "clean/totals/ByteTotals.h"
#include "core/text/DiskFormat.h"
#include "platform/Paths.h"
#include "language/Texts4.h"

namespace CleanTriggerLogic {

CleanTab cleanTab(Workspace workspace, int devSubTab, bool appSlimmingOnlyCache) {
    switch (workspace) {
    case Workspace::oneClickSafe: return CleanTab::safeCaches;
    case Workspace::devAndDuplicates: return devSubTab == 0 ? CleanTab::buildFolders : CleanTab::duplicates;
    case Workspace::largeMedia: return CleanTab::largeMedia;
    case Workspace::appSlimming: return appSlimmingOnlyCache ? CleanTab::appLeftovers : CleanTab::appUninstall;
    case Workspace::explorer: return CleanTab::explorer;
    }
    return CleanTab::explorer;
}

qint64 selectedBytes(CleanTab tab, const SelectedTotals& totals) {
    switch (tab) {
    case CleanTab::safeCaches: return totals.safe;
    case CleanTab::buildFolders: return totals.bloat;
    case CleanTab::duplicates: return totals.duplicate;
    case CleanTab::largeMedia: return totals.largeFile;
    case CleanTab::appLeftovers: return totals.appOrphan;
    case CleanTab::appUninstall: return totals.uninstall;
    case CleanTab::explorer: return 0;
    }
    return 0;
}

namespace {

int safeCount(const InspectedItemSync::ScannerLists& lists) {
    int count = 0;
    for (const SafeCacheRuleCard& card : lists.ruleCards) {
        count += int(std::count_if(card.subItems.begin(), card.subItems.end(), [](const CacheSubItem& item) {
            return item.isSelected && !item.isReadOnlyGuidance;
        }));
    }
    return count;
}

template <typename T>
int countSelected(const QList<T>& items) {
    return int(std::count_if(items.begin(), items.end(), [](const T& item) { return item.isSelected; }));
}

int duplicateCount(const InspectedItemSync::ScannerLists& lists) {
    int count = 0;
    for (const DuplicateFileGroup& group : lists.duplicateGroups) {
        count += int(std::count_if(group.members.begin(), group.members.end(), [](const DuplicateFileMember& m) {
            return m.isSelectedForDelete && !m.isLockedOriginal;
        }));
    }
    return count;
}

}  // namespace

int selectedCount(CleanTab tab, const InspectedItemSync::ScannerLists& lists) {
    switch (tab) {
    case CleanTab::safeCaches: return safeCount(lists);
    case CleanTab::buildFolders: return countSelected(lists.projectBloats);
    case CleanTab::duplicates: return duplicateCount(lists);
    case CleanTab::largeMedia: return countSelected(lists.largeFiles);
    case CleanTab::appLeftovers: return countSelected(lists.installedApps);
    case CleanTab::appUninstall:
        return int(std::count_if(lists.installedApps.begin(), lists.installedApps.end(),
                                 [](const InstalledAppItem& app) { return app.isSelected && app.offersRemoval(); }));
    case CleanTab::explorer: return 0;
    }
    return 0;
}

namespace {

void addSelected(CleanTab tab, const InspectedItemSync::ScannerLists& lists, QList<NamedSize>& items) {
    switch (tab) {
    case CleanTab::safeCaches:
        for (const SafeCacheRuleCard& card : lists.ruleCards) {
            for (const CacheSubItem& item : card.subItems) {
                if (item.isSelected && !item.isReadOnlyGuidance) items.append({item.name, item.sizeBytes});
            }
        }
        break;
    case CleanTab::buildFolders:
        for (const ProjectBloatItem& folder : lists.projectBloats) {
            if (folder.isSelected) {
                items.append({folder.projectName + u'/' + Paths::lastPathComponent(folder.url.path()), folder.sizeBytes});
            }
        }
        break;
    case CleanTab::duplicates:
        for (const DuplicateFileGroup& group : lists.duplicateGroups) {
            for (const DuplicateFileMember& member : group.members) {
                if (member.isSelectedForDelete && !member.isLockedOriginal) {
                    // Its copies share the name: the folder says which copy goes.
                    items.append({member.folderName.isEmpty() ? member.name : member.folderName + u'/' + member.name,
                                  member.sizeBytes});
                }
            }
        }
        break;
    case CleanTab::largeMedia:
        for (const LargeFileItem& file : lists.largeFiles) {
            if (file.isSelected) items.append({file.name, file.sizeBytes});
        }
        break;
    case CleanTab::appLeftovers:
    case CleanTab::appUninstall:
        for (const InstalledAppItem& app : lists.installedApps) {
            // The same figure as the question's total: an entry the uninstall leaves whole is not named.
            if (!app.isSelected || (tab == CleanTab::appUninstall && !app.offersRemoval())) continue;
            items.append({app.name, ByteTotals::appBytesTaken(app, tab == CleanTab::appLeftovers)});
        }
        break;
    case CleanTab::explorer: break;
    }
}

QList<NamedSize> largestFirst(QList<NamedSize> items) {
    std::stable_sort(items.begin(), items.end(), [](const NamedSize& a, const NamedSize& b) { return a.bytes > b.bytes; });
    return items;
}

}  // namespace

QList<NamedSize> selectedItems(CleanTab tab, const InspectedItemSync::ScannerLists& lists) {
    QList<NamedSize> items;
    addSelected(tab, lists, items);
    return largestFirst(std::move(items));
}

QList<NamedSize> masterItems(const InspectedItemSync::ScannerLists& lists) {
    QList<NamedSize> items;
    for (CleanTab tab : {CleanTab::safeCaches, CleanTab::buildFolders, CleanTab::duplicates, CleanTab::largeMedia}) {
        addSelected(tab, lists, items);
    }
    return largestFirst(std::move(items));
}

int masterCount(const InspectedItemSync::ScannerLists& lists) {
    const int sum = safeCount(lists) + countSelected(lists.projectBloats) + duplicateCount(lists) +
                    countSelected(lists.largeFiles);
    return std::max(sum, 1);
}

namespace {

Texts4 labelOf(CleanTab tab, bool trashOn) {
    switch (tab) {
    case CleanTab::safeCaches:
        return {QStringLiteral("Clean Safe Cache"), QStringLiteral("一键清理纯缓存"), QStringLiteral("一鍵清理純快取"),
                QStringLiteral("キャッシュを削除")};
    case CleanTab::buildFolders:
        return {QStringLiteral("Clean Build Cache"), QStringLiteral("清理构建依赖"), QStringLiteral("清理構建依賴"),
                QStringLiteral("ビルド依存を削除")};
    case CleanTab::duplicates:
        return {QStringLiteral("Clean Clones"), QStringLiteral("一键清理重复副本"), QStringLiteral("一鍵清理重複副本"),
                QStringLiteral("重複コピーを削除")};
    case CleanTab::largeMedia:
        if (trashOn) {
            return {QStringLiteral("Move to Trash"), QStringLiteral("移入回收站"), QStringLiteral("移入資源回收筒"),
                    QStringLiteral("ゴミ箱へ移動")};
        }
        return {QStringLiteral("Delete Permanently"), QStringLiteral("永久删除大文件"), QStringLiteral("永久刪除大檔案"),
                QStringLiteral("完全に削除")};
    case CleanTab::appLeftovers:
        return {QStringLiteral("Strip App Cache"), QStringLiteral("仅清缓存与残留"), QStringLiteral("僅清快取與殘留"),
                QStringLiteral("キャッシュ削除")};
    case CleanTab::appUninstall:
        return {QStringLiteral("Uninstall Apps"), QStringLiteral("连根卸载应用"), QStringLiteral("連根卸載應用"),
                QStringLiteral("アプリ完全削除")};
    case CleanTab::explorer: break;
    }
    return {QStringLiteral("Space Explorer Active"), QStringLiteral("空间透视浏览中"), QStringLiteral("空間透視瀏覽中"),
            QStringLiteral("容量エクスプローラ表示中")};
}

}  // namespace

QString primaryTitle(CleanTab tab, bool trashOn, qint64 bytes, AppLanguage language) {
    const QString label = labelOf(tab, trashOn).pick(language);
    if (tab == CleanTab::explorer) return label;
    const QString prefix = trashOn ? QString() : QStringLiteral("\u26A0\uFE0F ");
    return prefix + label + QStringLiteral(" (") + DiskFormat::bytes(bytes) + QStringLiteral(")");
}

bool isRisky(CleanTab tab, const InspectedItemSync::ScannerLists& lists) {
    if (tab == CleanTab::safeCaches) {
        for (const SafeCacheRuleCard& card : lists.ruleCards) {
            for (const CacheSubItem& item : card.subItems) {
                if (item.isSelected && !item.isSafeDefault && !item.isReadOnlyGuidance) return true;
            }
        }
        return false;
    }
    if (tab == CleanTab::buildFolders) {
        return std::any_of(lists.projectBloats.begin(), lists.projectBloats.end(), [](const ProjectBloatItem& item) {
            return item.isSelected &&
                   (item.daysSinceModified < kRecentBuildFolderDays || heldBack(item) != BloatHold::none);
        });
    }
    return false;
}

bool runsAtOnce(CleanTab tab, bool trashOn, bool force, bool risky) {
    switch (tab) {
    case CleanTab::largeMedia: return false;
    case CleanTab::appLeftovers: return trashOn && !force;
    case CleanTab::appUninstall: return false;
    default: return trashOn && !force && !risky;
    }
}

namespace {

// The items the clean would hand to the purge. A duplicate group's kept original is taken as intact and
// nothing as locked: the question may name an item the purge then leaves out, never the other way round.
QList<PurgeItem> itemsOfClean(CleanTab tab, bool master, const InspectedItemSync::ScannerLists& lists) {
    const auto intact = [](const DuplicateFileGroup&) { return true; };
    if (master) {
        return PurgeBatches::buildMasterBatch(lists.ruleCards, lists.projectBloats, lists.duplicateGroups,
                                              lists.largeFiles, intact, {})
            .items;
    }
    switch (tab) {
    case CleanTab::safeCaches: return PurgeBatches::buildSafeCacheBatch(lists.ruleCards).items;
    case CleanTab::buildFolders: return PurgeBatches::buildBloatBatch(lists.projectBloats).items;
    case CleanTab::duplicates: return PurgeBatches::buildDuplicateBatch(lists.duplicateGroups, intact, {}).items;
    case CleanTab::largeMedia: return PurgeBatches::buildLargeFileBatch(lists.largeFiles, {}).items;
    case CleanTab::appLeftovers: return PurgeBatches::buildAppBatch(lists.installedApps, true).items;
    case CleanTab::appUninstall: return PurgeBatches::buildAppBatch(lists.installedApps, false).items;
    case CleanTab::explorer: return {};
    }
    return {};
}

}  // namespace

CleanSplit cleanSplit(CleanTab tab, bool master, const InspectedItemSync::ScannerLists& lists, bool trashOn,
                      const QStringList& temporaryPrefixes) {
    PurgeWorker::Job rule;
    rule.moveToTrash = trashOn;
    rule.temporaryPrefixes = temporaryPrefixes;
    CleanSplit split;
    for (const PurgeItem& item : itemsOfClean(tab, master, lists)) {
        // The purge frees what it is told an item holds, a negative size as nothing.
        const qint64 bytes = std::max<qint64>(item.sizeBytes, 0);
        if (PurgeWorker::deletesForGood(item.url.path(), rule)) {
            ++split.forGoodCount;
            split.forGoodBytes += bytes;
        } else {
            ++split.trashCount;
            split.trashBytes += bytes;
        }
    }
    return split;
}

}  // namespace CleanTriggerLogic
