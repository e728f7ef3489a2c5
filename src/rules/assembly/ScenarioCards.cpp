#include "rules/assembly/ScenarioCards.h"

#include <algorithm>
#include <stop_token>

#include "platform/Cancellation.h"
#include "rules/cards/BrowserCachesCard.h"
#include "rules/cards/CreatorContainersCard.h"
#include "rules/cards/OfficeAndDevExtrasCards.h"
#include "rules/cards/PackageAndAICachesCard.h"
#include "rules/cards/PerAppUserCachesCard.h"
#include "rules/cards/UpdaterLeftoversCard.h"
#include "rules/cards/XcodeAndDockerCard.h"
#include "rules/conventions/CardFace.h"
#include "rules/conventions/CardFilter.h"
#include "rules/shared/NeverOffered.h"
#include "rules/shared/NeverOfferedInside.h"
#include "rules/shared/PackageStoreCards.h"
#include "rules/shared/OfferablePlace.h"

namespace {

// The three cards whose builders hand back sub-items only. Their faces exist in all four languages,
// written out rather than converted: the conversion of the Simplified text would pick other words.
constexpr CardFace browsersCard{
    "card-browsers",
    CleanCategoryFilter::browserOffice,
    {"Multi-Profile Browser Cache Slimmer", "浏览器多账号静态缓存瘦身", "瀏覽器多帳號靜態快取瘦身",
     "マルチプロファイル・ブラウザキャッシュ整理"},
    {"Chrome, Arc, Brave, Edge & Safari caches — logins & Keychain untouched",
     "覆盖 Chrome、Arc、Brave、Edge 与 Safari 静态缓冲，保留登录态",
     "涵蓋 Chrome、Arc、Brave、Edge 與 Safari 靜態快取，保留登入狀態",
     "Chrome・Arc・Brave・Edge・Safari の静的キャッシュのみ整理（ログイン維持）"},
    "safari.fill",
    "#1D4ED8",
    "#38BDF8",
    {"Cookies, saved passwords & active web sessions remain untouched", "全部浏览器 Cookie、密码库与已登录会话完好保留",
     "全部瀏覽器 Cookie、密碼庫與已登入工作階段完好保留", "Cookie・保存済みパスワード・ログイン状態は一切変更されません"},
};

constexpr CardFace aiDevCard{
    "card-ai-dev",
    CleanCategoryFilter::aiAndDev,
    {"Package Managers & Local AI Weights", "包管理器缓存与本地 AI 模型", "套件管理器快取與本機 AI 模型",
     "パッケージ管理キャッシュ＆ローカルAIモデル"},
    {"pnpm, Cargo, Gradle, Homebrew, pip, uv & protected LLM weights",
     "覆盖 pnpm、Cargo、Gradle、Homebrew、pip、uv 与受保护本地模型",
     "涵蓋 pnpm、Cargo、Gradle、Homebrew、pip、uv 與受保護本機模型",
     "pnpm・Cargo・Gradle・Homebrew・pip・uv と保護済みローカルLLM重み"},
    "cpu.fill",
    "#4338CA",
    "#818CF8",
    {"Local AI weights & agent sessions stay unchecked unless confirmed",
     "本地大模型权重与会话记录默认锁定不勾选，防止误删重拉", "本機大模型權重與工作階段紀錄預設鎖定不勾選，防止誤刪重拉",
     "ローカルAI重みとセッション履歴は既定で保護（未選択）されます"},
};

constexpr CardFace xcodeDockerCard{
    "card-xcode-docker",
    CleanCategoryFilter::aiAndDev,
    {"Xcode, Simulators & Docker Inspector", "Xcode 工具链与 Docker 镜像诊断", "Xcode 工具鏈與 Docker 映像檔診斷",
     "Xcode・シミュレータ＆Docker診断"},
    {"DerivedData, iOS/watchOS/tvOS/visionOS symbols, Previews & Archives",
     "清理 DerivedData、全平台真机符号、SwiftUI 预览及归档检视", "清理 DerivedData、全平台實機符號、SwiftUI 預覽及封存檢視",
     "DerivedData・各OS実機シンボル・SwiftUIプレビュー・アーカイブ診断"},
    "hammer.fill",
    "#0369A1",
    "#38BDF8",
    {"Xcode Archives (dSYMs) protected by default · Docker.raw is read-only",
     "Xcode Archives 默认保护崩溃符号 dSYM；Docker.raw 仅做只读指引",
     "Xcode Archives 預設保護當機符號 dSYM；Docker.raw 僅作唯讀指引",
     "Xcode Archives (dSYM) は既定保護・Docker.raw は読み取り専用ガイドのみ"},
};

void appendIfPresent(QList<SafeCacheRuleCard>& cards, std::optional<SafeCacheRuleCard> card) {
    if (card) cards.append(std::move(*card));
}

// Runs the card builders in order into `cards`; false when the job was stopped before the last one ran
// (checked on entry and after each builder but the last).
bool buildCards(QList<SafeCacheRuleCard>& cards, const CardRoots& roots,
                const RunningAppGuard::RunningAppsSnapshot& running, const PreviewBuilder& previewBuilder) {
    const QUrl& home = roots.homeUrl;
    if (isTaskCancelled()) return false;

    appendIfPresent(cards, makeCard(browsersCard, ExtendedRulesEngine::scanBrowserItems(roots, running, previewBuilder)));
    if (isTaskCancelled()) return false;

    appendIfPresent(cards, makeCard(aiDevCard, ExtendedRulesEngine::scanPackageAndAIItems(roots, previewBuilder)));
    if (isTaskCancelled()) return false;

    appendIfPresent(cards,
                    makeCard(xcodeDockerCard, ExtendedRulesEngine::scanXcodeAndDockerItems(roots, previewBuilder)));
    if (isTaskCancelled()) return false;

    appendIfPresent(cards, PowerRulesEngine::scanUpdaterLeftoversCard(home, previewBuilder));
    if (isTaskCancelled()) return false;

    cards.append(PowerRulesEngine::scanProductivityAndDevExtras(roots, running, previewBuilder));
    if (isTaskCancelled()) return false;

    appendIfPresent(cards, ExtendedRulesEngine::scanCreatorContainersCard(roots, running, previewBuilder));
    if (isTaskCancelled()) return false;

    // The catch-all comes last and leaves alone what the cards before it cover.
    appendIfPresent(cards, ExtendedRulesEngine::scanPerAppUserCachesCard(roots, running, previewBuilder));
    return true;
}

}  // namespace

namespace ScanRulesEngine {

QList<SafeCacheRuleCard> scanScenarioCards(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                                           const PreviewBuilder& previewBuilder) {
    QList<SafeCacheRuleCard> cards;
    const bool whole = buildCards(cards, roots, running, previewBuilder);
    if (cards.isEmpty()) return cards;  // cancelled on entry: no folder is read

    // Whatever a rule found, these places are never offered, nor anything outside the home, holding a
    // user folder or owned by someone else; a card left empty is dropped. This holds for the cards of a
    // stopped assembly too: every list that leaves here has passed it.
    const ExtendedRulesEngine::OfferablePlaces offerable(roots.home, roots.xdg.userFolders);
    removeSubItems(cards, [&](const CacheSubItem& item) {
        const QString path = item.url.toLocalFile();
        return ExtendedRulesEngine::isNeverOffered(path, roots.xdg) || !offerable.mayOffer(path);
    });
    // Nor is a folder offered whole that holds what no list offers (a browser, Gecko or Electron profile
    // kept in a cache folder), or that could not be looked through: a clean would take it with the rest.
    // A place only shown for guidance is never moved, so it is not looked through. The look finishes also
    // for a job stopped meanwhile (it reads only the places built so far): a look cut short would take
    // every folder out of the cards a stopped assembly hands back.
    const CancellationScope lookThroughEveryPlace{std::stop_token{}};
    for (SafeCacheRuleCard& card : cards) {
        const NeverOfferedInside::Names names = PackageStoreCards::namesLookedForIn(card.id);
        card.subItems.removeIf([names](const CacheSubItem& item) {
            return !item.isReadOnlyGuidance &&
                   !NeverOfferedInside::look(item.url.toLocalFile(), NeverOfferedInside::kLookDepth, names).offersWhole();
        });
    }
    cards.removeIf([](const SafeCacheRuleCard& card) { return card.subItems.isEmpty(); });

    if (!whole) return cards;  // a stopped assembly's cards stay in build order
    std::stable_sort(cards.begin(), cards.end(), [](const SafeCacheRuleCard& a, const SafeCacheRuleCard& b) {
        return a.displayCardBytes() > b.displayCardBytes();
    });
    return cards;
}

}  // namespace ScanRulesEngine
