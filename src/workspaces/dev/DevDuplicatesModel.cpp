#include "workspaces/dev/DevDuplicatesModel.h"

#include <algorithm>

#include "core/text/DiskFormat.h"
#include "language/Texts4.h"
#include "rules/bloat/BloatRules.h"

namespace {
// The whole days of the finder's idle threshold; the finder counts days by truncation, so a folder is
// idle here exactly when the finder found it idle.
constexpr qint64 kIdleDays = qint64(BloatRules::idleThresholdSeconds / BloatRules::secondsPerDay);
static_assert(kIdleDays == kBloatIdleDays, "the rows and the clean question count idle days as the finder does");
constexpr int kDuplicatePageStep = 30;
}  // namespace

bool isIdle(const ProjectBloatItem& folder) { return folder.daysSinceModified >= kIdleDays; }

DuplicatePage duplicatePage(int groupCount, int visibleLimit) {
    const int limit = std::max(0, visibleLimit);
    DuplicatePage page;
    page.shownRows = std::min(groupCount, limit);
    page.showMore = limit < groupCount;
    page.remaining = page.showMore ? groupCount - limit : 0;
    return page;
}

int raisedDuplicateLimit(int visibleLimit) { return visibleLimit + kDuplicatePageStep; }

bool bloatsAllChecked(const QList<ProjectBloatItem>& folders) {
    return std::all_of(folders.cbegin(), folders.cend(), [](const ProjectBloatItem& f) { return f.isSelected; });
}

bool duplicatesAllChecked(const QList<DuplicateFileGroup>& groups) {
    return std::all_of(groups.cbegin(), groups.cend(),
                       [](const DuplicateFileGroup& g) { return g.isAnySelectedForDelete(); });
}

std::optional<InspectedItem> subTabSwitchInspected(int subTab, const QList<ProjectBloatItem>& folders,
                                                      const QList<DuplicateFileGroup>& groups,
                                                      const std::optional<InspectedItem>& current) {
    if (subTab == 0) {
        if (folders.isEmpty()) return current;
        return InspectedItem{folders.first()};
    }
    if (groups.isEmpty()) return current;
    return InspectedItem{groups.first()};
}

namespace DevTexts {

QString localizeKeepPolicy(DupKeepPolicy policy, AppLanguage language) {
    switch (policy) {
    case DupKeepPolicy::preferNonDownloads:
        return Texts4{QStringLiteral("Keep Non-Downloads (Default)"), QStringLiteral("保留非下载目录原件 (推荐)"),
                      QStringLiteral("保留非下載目錄原件 (推薦)"), QStringLiteral("Downloads以外を保持 (推奨)")}
            .pick(language);
    case DupKeepPolicy::oldest:
        return Texts4{QStringLiteral("Keep Oldest Copy"), QStringLiteral("保留最早创建原件"),
                      QStringLiteral("保留最早建立原件"), QStringLiteral("最も古いファイルを保持")}
            .pick(language);
    case DupKeepPolicy::newest:
        return Texts4{QStringLiteral("Keep Newest Copy"), QStringLiteral("保留最新修改原件"),
                      QStringLiteral("保留最新修改原件"), QStringLiteral("最新のファイルを保持")}
            .pick(language);
    case DupKeepPolicy::shortestPath:
        return Texts4{QStringLiteral("Keep Shortest Path"), QStringLiteral("保留最短路径原件"),
                      QStringLiteral("保留最短路徑原件"), QStringLiteral("最短パスを保持")}
            .pick(language);
    }
    return {};
}

QString buildTab(AppLanguage language) {
    return Texts4{QStringLiteral("Build Artifacts"), QStringLiteral("工程构建依赖"), QStringLiteral("工程構建依賴"),
                  QStringLiteral("ビルド依存関係")}
        .pick(language);
}

QString clonesTab(AppLanguage language) {
    return Texts4{QStringLiteral("Exact Clones"), QStringLiteral("100% 重复克隆"), QStringLiteral("100% 重複克隆"),
                  QStringLiteral("100% 重複ファイル")}
        .pick(language);
}

QString pillTitle(const QString& word, qint64 foundBytes) {
    return word + QStringLiteral(" (") + DiskFormat::shortGB(foundBytes) + QStringLiteral(")");
}

QString showMore(AppLanguage language, int remaining) {
    const QString n = QString::number(remaining);
    switch (language) {
    case AppLanguage::zhHans: return QStringLiteral("加载更多重复组（剩余 ") + n + QStringLiteral(" 组）");
    case AppLanguage::zhHant: return QStringLiteral("載入更多重複組（剩餘 ") + n + QStringLiteral(" 組）");
    case AppLanguage::ja: return QStringLiteral("さらに表示（残り ") + n + QStringLiteral(" 組）");
    default:
        return QStringLiteral("Show More (") + n +
               (remaining == 1 ? QStringLiteral(" group remaining)") : QStringLiteral(" groups remaining)"));
    }
}

QString buildEmptyTitle(AppLanguage language) {
    return Texts4{QStringLiteral("All Idle Build Artifacts Cleaned"), QStringLiteral("闲置工程依赖已全部释放"),
                  QStringLiteral("閒置工程依賴已全部釋放"), QStringLiteral("不要なビルド依存関係は解放されました")}
        .pick(language);
}

QString buildEmptySubtitle(AppLanguage language) {
    return Texts4{QStringLiteral("14-day active Git repositories are safely protected."),
                  QStringLiteral("14 天内活跃 Git 工程已自动锁定保护。"),
                  QStringLiteral("14 天內活躍 Git 工程已自動鎖定保護。"),
                  QStringLiteral("14日以内のGit開発プロジェクトは保護されています。")}
        .pick(language);
}

QString buildEmptyButton(AppLanguage language) {
    return Texts4{QStringLiteral("Switch to Exact Clones"), QStringLiteral("切换到「100% 重复克隆」"),
                  QStringLiteral("切換到「100% 重複克隆」"), QStringLiteral("「100% 重複ファイル」へ")}
        .pick(language);
}

QString clonesEmptyTitle(AppLanguage language) {
    return Texts4{QStringLiteral("All Duplicate Clones Cleaned"), QStringLiteral("所有重复文件克隆副本已净空"),
                  QStringLiteral("所有重複檔案克隆副本已淨空"), QStringLiteral("重複クローンはすべて削除されました")}
        .pick(language);
}

QString clonesEmptySubtitle(AppLanguage language) {
    return Texts4{QStringLiteral("Every original file is safely preserved."),
                  QStringLiteral("每一份重要文件均已安全保留唯一原件。"),
                  QStringLiteral("每一份重要檔案均已安全保留唯一原件。"),
                  QStringLiteral("すべての原本ファイルは安全に保持されています。")}
        .pick(language);
}

QString clonesEmptyButton(AppLanguage language) {
    return Texts4{QStringLiteral("Next: Large Media Studio"), QStringLiteral("前往「大文件与视频预览」"),
                  QStringLiteral("前往「大檔案與影片預覽」"), QStringLiteral("「大容量・動画プレビュー」へ")}
        .pick(language);
}

QString stateBadge(const ProjectBloatItem& folder, AppLanguage language) {
    // A folder the scan left unticked says why, before anything else about it.
    switch (heldBack(folder)) {
    case BloatHold::releaseOutput:
        return Texts4{QStringLiteral("Release Output · Check by Hand"), QStringLiteral("发布产物 · 需手动确认"),
                      QStringLiteral("發佈產物 · 需手動確認"), QStringLiteral("リリース成果物 · 手動で確認")}
            .pick(language);
    case BloatHold::noManifest:
        return Texts4{QStringLiteral("No Manifest · Kept"), QStringLiteral("缺少依赖清单 · 保留"),
                      QStringLiteral("缺少相依清單 · 保留"), QStringLiteral("マニフェストなし · 保護")}
            .pick(language);
    case BloatHold::recentActivity:
    case BloatHold::none: break;
    }
    if (!isIdle(folder)) {
        return Texts4{QStringLiteral("14d Active Safe"), QStringLiteral("14 天活跃保护"), QStringLiteral("14 天活躍保護"),
                      QStringLiteral("14日開発保護")}
            .pick(language);
    }
    // Days in each language's own word: "d" is English only.
    const QString days = QString::number(folder.daysSinceModified);
    return Texts4{QStringLiteral("Idle ") + days + u'd', QStringLiteral("闲置 ") + days + QStringLiteral(" 天"),
                  QStringLiteral("閒置 ") + days + QStringLiteral(" 天"), QStringLiteral("放置 ") + days + u'日'}
        .pick(language);
}

QString stateBadgeSymbol(const ProjectBloatItem& folder) {
    const BloatHold hold = heldBack(folder);
    if (hold == BloatHold::releaseOutput || hold == BloatHold::noManifest) return QStringLiteral("lock.shield.fill");
    return isIdle(folder) ? QStringLiteral("clock.badge.checkmark") : QStringLiteral("bolt.horizontal.circle.fill");
}

QString noRebuildText(AppLanguage language) {
    return Texts4{QStringLiteral("No manifest beside it: nothing can rebuild it"),
                  QStringLiteral("旁边没有依赖清单，无法重建"), QStringLiteral("旁邊沒有相依清單，無法重建"),
                  QStringLiteral("隣にマニフェストがなく、再構築できません")}
        .pick(language);
}

QString detailLine(const ProjectBloatItem& folder, AppLanguage language) {
    if (folder.rebuildCommand.isEmpty()) return folder.displayPath + QStringLiteral(" · ") + noRebuildText(language);
    const QString rebuild = Texts4{QStringLiteral("Source safe · run"), QStringLiteral("源码保留，可执行"),
                                   QStringLiteral("原始碼保留，可執行"), QStringLiteral("ソース保護・復元:")}
                                .pick(language);
    return folder.displayPath + QStringLiteral(" · ") + rebuild + QLatin1Char(' ') + folder.rebuildCommand;
}

QString groupBadge(const DuplicateFileGroup& group, AppLanguage language) {
    const QString clones = Texts4{QStringLiteral("clones"), QStringLiteral("份相同"), QStringLiteral("份相同"),
                                  QStringLiteral("件一致")}
                               .pick(language);
    return QStringLiteral("SHA-256 · ") + QString::number(group.members.size()) + QLatin1Char(' ') + clones;
}

QString groupFixedLine(AppLanguage language) {
    return Texts4{QStringLiteral("1 original locked · only redundant clones selected"),
                  QStringLiteral("已自动锁定 1 份原件，仅勾选多余克隆副本"),
                  QStringLiteral("已自動鎖定 1 份原件，僅勾選多餘克隆副本"),
                  QStringLiteral("原本1件を保護ロック・重複コピーのみ選択中")}
        .pick(language);
}

QString reclaimLine(const DuplicateFileGroup& group, AppLanguage language) {
    const QString upTo = Texts4{QStringLiteral("Up to"), QStringLiteral("最多可省"), QStringLiteral("最多可省"),
                                QStringLiteral("最大解放")}
                             .pick(language);
    return upTo + QStringLiteral(" +") + DiskFormat::bytes(group.reclaimableBytes());
}

QString eachLine(const DuplicateFileGroup& group, AppLanguage language) {
    const QString each =
        Texts4{QStringLiteral("Each"), QStringLiteral("单件"), QStringLiteral("單件"), QStringLiteral("単体")}.pick(
            language);
    return each + QLatin1Char(' ') + DiskFormat::bytes(group.eachSizeBytes);
}

}  // namespace DevTexts
