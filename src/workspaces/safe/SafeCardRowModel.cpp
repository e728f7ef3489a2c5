#include "workspaces/safe/SafeCardRowModel.h"

#include "language/Texts4.h"

SafeCardRowModel safeCardRowModel(const SafeCacheRuleCard& card) {
    SafeCardRowModel model;
    model.size = card.displayCardBytes();
    model.protectedOptional = card.selectedBytes() == 0 && model.size > 0;
    model.ticked = card.isPartiallySelected();
    model.itemCount = int(card.subItems.size());
    return model;
}

QString localizeCleanFilter(AppLanguage language, CleanCategoryFilter filter) {
    switch (filter) {
    case CleanCategoryFilter::all:
        return Texts4{QStringLiteral("All Caches"), QStringLiteral("全部缓存"), QStringLiteral("全部快取"),
                      QStringLiteral("すべて")}
            .pick(language);
    case CleanCategoryFilter::browserOffice:
        return Texts4{QStringLiteral("Browsers & Apps"), QStringLiteral("浏览器与办公"), QStringLiteral("瀏覽器與辦公"),
                      QStringLiteral("ブラウザ・業務")}
            .pick(language);
    case CleanCategoryFilter::aiAndDev:
        return Texts4{QStringLiteral("Dev & AI"), QStringLiteral("开发与 AI"), QStringLiteral("開發與 AI"),
                      QStringLiteral("開発・AI")}
            .pick(language);
    case CleanCategoryFilter::sandboxContainers:
        return Texts4{QStringLiteral("Creator & Containers"), QStringLiteral("创作与容器"), QStringLiteral("創作與容器"),
                      QStringLiteral("制作・コンテナ")}
            .pick(language);
    case CleanCategoryFilter::systemTemp:
        return Texts4{QStringLiteral("Per-App & Logs"), QStringLiteral("独立缓存与日志"), QStringLiteral("獨立快取與日誌"),
                      QStringLiteral("個別キャッシュ")}
            .pick(language);
    }
    return {};
}

std::optional<InspectedItem> safeChipTap(const QList<SafeCacheRuleCard>& filteredAfterTap,
                                            const std::optional<InspectedItem>& current) {
    if (filteredAfterTap.isEmpty()) return current;
    return InspectedItem{filteredAfterTap.first()};
}

namespace SafeCachesTexts {

QString headerTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Zero-Risk System & App Cache"), QStringLiteral("闭眼直删 · 系统与软件纯缓存"),
                  QStringLiteral("閉眼直刪 · 系統與軟體純快取"), QStringLiteral("安全に削除可能な純粋キャッシュ")}
        .pick(language);
}

QString headerSubtitle(AppLanguage language) {
    return Texts4{QStringLiteral("Click to inspect paths, press Space to preview, or right-click to ignore"),
                  QStringLiteral("点击查看完整目录，按空格键预览，右键可永久加入免扫白名单"),
                  QStringLiteral("點擊查看完整目錄，按空白鍵預覽，右鍵可加入免掃白名單"),
                  QStringLiteral("クリックで詳細確認・Spaceでプレビュー・右クリックで除外")}
        .pick(language);
}

QString emptyTitle(AppLanguage language) {
    return Texts4{QStringLiteral("No Caches in Current Filter"), QStringLiteral("当前分类下暂无待清理缓存"),
                  QStringLiteral("當前分類下暫無待清理快取"), QStringLiteral("このカテゴリにキャッシュはありません")}
        .pick(language);
}

QString emptySubtitle(AppLanguage language) {
    return Texts4{QStringLiteral("Switch category filter, rescan, or proceed to next workspace."),
                  QStringLiteral("可切换顶部分类标签、二次扫描，或前往下一战区。"),
                  QStringLiteral("可切換頂部分類標籤、二次掃描，或前往下一戰區。"),
                  QStringLiteral("カテゴリを切り替えるか、次の領域へ進みましょう。")}
        .pick(language);
}

QString relay(AppLanguage language) {
    return Texts4{QStringLiteral("Next: Idle Dev & Clones"), QStringLiteral("前往「闲置工程与重复件」"),
                  QStringLiteral("前往「閒置工程與重複件」"), QStringLiteral("「開発キャッシュ・重複」へ進む")}
        .pick(language);
}

QString unchecked(AppLanguage language) {
    return Texts4{QStringLiteral("Unchecked"), QStringLiteral("未勾选"), QStringLiteral("未勾選"), QStringLiteral("未選択")}
        .pick(language);
}

QString statePill(AppLanguage language, const SafeCardRowModel& model) {
    if (model.protectedOptional) {
        return Texts4{QStringLiteral("Protected · Optional"), QStringLiteral("默认保护 · 可按需勾选"),
                      QStringLiteral("預設保護 · 可按需勾選"), QStringLiteral("保護中・任意選択")}
            .pick(language);
    }
    const QString word = Texts4{model.itemCount == 1 ? QStringLiteral("item") : QStringLiteral("items"),
                                QStringLiteral("项规则"), QStringLiteral("項規則"), QStringLiteral("件")}
                             .pick(language);
    return QString::number(model.itemCount) + QLatin1Char(' ') + word;
}

QString statePillSymbol(const SafeCardRowModel& model) {
    return model.protectedOptional ? QStringLiteral("lock.shield") : QStringLiteral("checkmark.shield.fill");
}

}  // namespace SafeCachesTexts
