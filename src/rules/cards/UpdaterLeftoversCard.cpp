#include "rules/cards/UpdaterLeftoversCard.h"

#include <array>

#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "rules/conventions/CardFace.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

constexpr CardFace updatersCard{
    "card-app-updaters",
    CleanCategoryFilter::systemTemp,
    {"App Auto-Updater Installers (Sparkle / ShipIt)", "软件自动更新包残余猎手 (Sparkle)"},
    {"Reclaims multi-GB stale app update downloads (e.g. WeChat / Electron ShipIt) left after updates",
     "精准清理微信等软件升级完成后遗留在 Caches 中的上 GB 安装包残余"},
    "arrow.down.circle.dotted",
    "#059669",
    "#34D399",
    {"Only removes downloaded updater staging files — app binaries & accounts untouched",
     "仅清理自动更新临时包，绝不触碰软件本体与登录态"},
};

// Folders in which updaters stage their downloads, tried in this order inside every application folder.
constexpr std::array<const char*, 2> updaterFolderNames{"org.sparkle-project.Sparkle", "ShipIt"};
constexpr const char* sharedSparkleFolder = "org.sparkle-project.Sparkle";
constexpr int updaterDepth = 6;
constexpr int updaterKeepAboveMiB = 1;

constexpr RuleText safeUpdaterLeftover{"Safe Updater Leftover", "安全升级包残余"};

constexpr RuleText stagingName{"App Update Staging (", "软件升级安装包残余 ("};
constexpr RuleText stagingNote{
    "Downloaded Sparkle/ShipIt update installers already applied; 100% safe even while app runs",
    "已下载完毕的软件热更新安装包（Sparkle/ShipIt），应用运行中亦可安全释放"};
constexpr RuleText stagingVerification{
    "Temporary updater archive folder only. Installed app & user data remain 100% intact.",
    "仅限自动更新器临时下载目录，完全不影响软件本体、登录态及数据。"};

constexpr RuleText sharedName{"Shared Sparkle Updater Cache", "通用 Sparkle 自动更新缓存池"};
constexpr RuleText sharedNote{"Legacy app update downloads", "历史软件更新临时归档"};
constexpr RuleText sharedVerification{"Sparkle staging downloads only.", "仅限 Sparkle 通用下载目录。"};

}  // namespace

namespace PowerRulesEngine {

std::optional<SafeCacheRuleCard> scanUpdaterLeftoversCard(const QUrl& home, const PreviewBuilder& previewBuilder) {
    const QString caches = Paths::appending(home.toLocalFile(), QStringLiteral("Library/Caches"));
    QList<CacheSubItem> items;
    for (const QString& app : listChildNames(caches)) {
        if (isTaskCancelled()) break;
        const QString appPath = Paths::appending(caches, app);
        // Named after the application's folder, so one folder can give two items of the same name.
        const SubItemTexts texts{BiText::around(stagingName, app), stagingNote, safeUpdaterLeftover,
                                 stagingVerification};
        // A missing folder measures 0 and is never kept, so no existence test is needed first.
        for (const char* updater : updaterFolderNames) {
            appendIfKept(items, Paths::appending(appPath, QString::fromUtf8(updater)), updaterDepth,
                         updaterKeepAboveMiB, texts, true, previewBuilder);
        }
    }
    appendIfKept(items, Paths::appending(caches, QString::fromUtf8(sharedSparkleFolder)), updaterDepth,
                 updaterKeepAboveMiB, {sharedName, sharedNote, safeUpdaterLeftover, sharedVerification}, true,
                 previewBuilder);
    stableSortBySizeDesc(items);
    return makeCard(updatersCard, std::move(items));
}

}  // namespace PowerRulesEngine
