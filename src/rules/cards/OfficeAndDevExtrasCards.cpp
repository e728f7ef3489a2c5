#include "rules/cards/OfficeAndDevExtrasCards.h"

#include <array>
#include <optional>

#include "platform/Paths.h"
#include "rules/conventions/CardFace.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/RunningNote.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

constexpr CardFace officeCard{
    "card-power-office",
    CleanCategoryFilter::browserOffice,
    {"Feishu / Lark, WPS, Obsidian & Chrome Extras", "飞书、WPS、Obsidian 与办公效率软件深清"},
    {"Targets non-essential render/image caches while isolating Lark sdk_storage & user vaults",
     "定向清理飞书、WPS、笔记与浏览器扩展安装包，聊天记录与文档库 0 触碰"},
    "briefcase.fill",
    "#0284C7",
    "#38BDF8",
    {"Chat history (sdk_storage/persistent_storage), Markdown vaults & logins protected",
     "飞书聊天库、个人笔记库及账号会话 100% 物理隔离"},
};

constexpr CardFace devExtrasCard{
    "card-power-dev-extras",
    CleanCategoryFilter::aiAndDev,
    {"VS Code VSIX, Go/Bun/Pods & MobileSync Backups", "IDE 插件安装包、Go/Bun/Pods 与 iPhone 历史备份"},
    {"Uncovers massive hidden dev toolchain caches & optional local iOS device backups",
     "深度扫荡 VS Code 历史 VSIX、Go/Bun 编译缓冲及沉睡的 iPhone 本地大备份"},
    "terminal.fill",
    "#6D28D9",
    "#A78BFA",
    {"iPhone backups & Playwright binaries unchecked by default — zero accidental loss",
     "iOS 本地备份与 Playwright 测试内核默认锁定保护，需人工确认"},
};

// The folder a table location is appended to.
enum class Base { home, appSupport, caches, containers };

QString baseFolder(const QString& home, Base base) {
    switch (base) {
        case Base::appSupport: return Paths::appending(home, QStringLiteral("Library/Application Support"));
        case Base::caches: return Paths::appending(home, QStringLiteral("Library/Caches"));
        case Base::containers: return Paths::appending(home, QStringLiteral("Library/Containers"));
        case Base::home: break;
    }
    return home;
}

// A table location: under its base folder; one relative to the home that lies in one of the desktop's
// base folders (".cache/...") is looked for where the desktop keeps that folder.
QString entryPath(const CardRoots& roots, Base base, const char* relativePath) {
    if (base == Base::home) return roots.place(relativePath);
    return Paths::appending(baseFolder(roots.home, base), QString::fromUtf8(relativePath));
}

// --- Office and note-taking applications -----------------------------------------------------------

struct OfficeEntry {
    Base base;
    const char* relativePath;
    RuleText name;
};

constexpr int officeDepth = 7;
constexpr int officeKeepAboveMiB = 2;

constexpr std::array<OfficeEntry, 9> officeEntries{{
    {Base::caches, "LarkShell", {"Lark / Feishu Web & Image Cache (LarkShell)", "飞书桌面端静态缓存 (LarkShell Caches)"}},
    {Base::appSupport, "LarkShell/CodeCache", {"Lark Bytecode Cache (CodeCache)", "飞书 V8 字节码编译缓存 (CodeCache)"}},
    {Base::appSupport, "LarkShell/GraphiteDawnCache", {"Lark WebGPU / Shader Cache", "飞书渲染着色器缓存 (Dawn/Shader)"}},
    {Base::appSupport, "LarkShell/OptimizeImage", {"Lark Image Optimizer Temp Cache", "飞书图片压缩预览临时缓冲"}},
    {Base::containers, "com.kingsoft.wpsoffice.mac/Data/Library/Caches", {"WPS Office Container Caches", "WPS 办公沙盒静态缓冲"}},
    {Base::appSupport, "obsidian/Cache", {"Obsidian GPU & Web Cache", "Obsidian 笔记渲染与图片缓存"}},
    {Base::appSupport, "obsidian/Code Cache", {"Obsidian Code Cache", "Obsidian 引擎字节码缓存"}},
    {Base::appSupport, "Notion/Cache", {"Notion Static Cache", "Notion 网页桌面端静态缓存"}},
    {Base::appSupport, "discord/Cache", {"Discord Media & Code Cache", "Discord 静态媒体与脚本缓存"}},
}};

constexpr RuleText officeNoteIdle{"Static render/media cache only; chat DB, notes & logins 100% protected",
                                  "仅静态渲染与图片缓冲，聊天库/笔记/登录态 100% 物理隔离"};
constexpr RuleText officeVerification{"Excludes persistent_storage, sdk_storage & user databases.",
                                      "严格排除账号数据库、文档正文与 Cookie。"};

// Chrome's downloaded component packages go on the office card; no running test is made for them.
constexpr std::array<FixedRule, 1> chromeComponentRule{{
    {"Google/Chrome/component_crx_cache", 5, 2, true,
     {"Chrome Extension Component Cache (component_crx_cache)", "Chrome 扩展组件安装包缓存 (CRX)", nullptr, "Chrome 拡張コンポーネントのキャッシュ (component_crx_cache)"},
     {"Cached Chrome component downloads; installed extensions untouched", "Chrome 内部组件下载包缓存，不影响已装插件", nullptr, "Chrome コンポーネントのダウンロードキャッシュ。インストール済みの拡張機能には触れません"},
     SafetyVocabulary::rebuildable,
     {"Component CRX cache only.", "仅清理 CRX 安装包临时缓存。", nullptr, "コンポーネントの CRX キャッシュのみ。"}},
}};

// The freedesktop thumbnail cache: pictures' previews that every file manager draws again on demand.
constexpr std::array<FixedRule, 1> thumbnailRule{{
    {".cache/thumbnails", 5, 2, true,
     {"Desktop Thumbnail Cache (~/.cache/thumbnails)", "桌面缩略图缓存 (~/.cache/thumbnails)", nullptr, "デスクトップのサムネイルキャッシュ (~/.cache/thumbnails)"},
     {"File previews the file manager drew; redrawn when folders are opened again", "文件管理器生成的预览图，再次打开文件夹时自动重建", nullptr, "ファイルマネージャが描いたプレビュー。フォルダを開き直すと再作成されます"},
     SafetyVocabulary::rebuildable,
     {"freedesktop thumbnail cache only; the pictures and documents themselves untouched.", "仅限 freedesktop 缩略图缓存，不碰图片与文档本身。", nullptr, "freedesktop のサムネイルキャッシュのみ。画像や書類そのものには触れません。"}},
}};

// --- Developer tool chains, device backups and mail attachments ------------------------------------

struct DevEntry {
    Base base;
    const char* relativePath;
    RuleText name;
    RuleText description;  // shown as the verification text, and as the note while the owner is idle
    bool defaultOn;
};

constexpr int devDepth = 9;
constexpr int devKeepAboveMiB = 2;

// The description of node-gyp names "~/.Library/Caches/node-gyp"; the location measured is the usual one.
constexpr std::array<DevEntry, 10> devEntries{{
    {Base::appSupport, "Code/CachedExtensionVSIXs",
     {"VS Code Cached Extension Installers (CachedExtensionVSIXs)", "VS Code 历史插件安装包缓存 (VSIX)", nullptr, "VS Code 拡張機能インストーラのキャッシュ (CachedExtensionVSIXs)"},
     {"Old downloaded VSIX installers; installed extensions & settings stay intact", "升级插件后残留的旧版 VSIX 安装包，不影响已装插件", nullptr, "以前にダウンロードした VSIX インストーラ。インストール済みの拡張機能と設定はそのままです"},
     true},
    {Base::appSupport, "Code/CachedData",
     {"VS Code V8 Bytecode & Cache", "VS Code 编译字节码与静态缓存", nullptr, "VS Code の V8 バイトコード・キャッシュ"},
     {"Rebuildable editor shader/bytecode cache; settings.json untouched", "可自动重建的编辑器缓存，不碰配置与工程", nullptr, "再構築できるエディタのシェーダー・バイトコードキャッシュ。settings.json には触れません"},
     true},
    {Base::caches, "go-build",
     {"Go Build & Module Cache (go-build)", "Go 语言编译缓存池 (go-build)", nullptr, "Go ビルド・モジュールキャッシュ (go-build)"},
     {"Rebuilt automatically on `go build` / `go test`", "下次编译自动重建，不影响源码与 go.mod", nullptr, "`go build` / `go test` で自動的に再構築されます"},
     true},
    {Base::caches, "node-gyp",
     {"Node-GYP Native Header Cache", "Node-GYP C++ 原生编译头文件缓存", nullptr, "Node-GYP ネイティブヘッダーのキャッシュ"},
     {"Downloaded Node C++ headers (~/.Library/Caches/node-gyp)", "Node 原生模块编译下载的头文件缓存", nullptr, "ダウンロード済みの Node C++ ヘッダー (~/.Library/Caches/node-gyp)"},
     true},
    {Base::caches, "CocoaPods",
     {"CocoaPods Specs & Pod Cache", "CocoaPods iOS 依赖缓存池", nullptr, "CocoaPods Specs・Pod キャッシュ"},
     {"Cached pod archives in ~/Library/Caches/CocoaPods", "iOS 历史 Pod 下载归档缓存", nullptr, "~/Library/Caches/CocoaPods にキャッシュされた Pod アーカイブ"},
     true},
    {Base::caches, "ms-playwright",
     {"Playwright Headless Browsers Cache", "Playwright 无头浏览器二进制缓存", nullptr, "Playwright ヘッドレスブラウザのキャッシュ"},
     {"Multi-GB downloaded Chromium/WebKit binaries — re-fetch via `playwright install`", "自动化测试下载的数 GB 浏览器内核，可按需重拉", nullptr, "数 GB のダウンロード済み Chromium/WebKit バイナリ — `playwright install` で再取得できます"},
     false},
    {Base::home, ".cache/ms-playwright",
     {"Playwright Cache (~/.cache/ms-playwright)", "Playwright 用户态浏览器内核 (~/.cache)", nullptr, "Playwright キャッシュ (~/.cache/ms-playwright)"},
     {"Multi-GB browser binaries; unchecked by default if actively running tests", "用户目录自动化浏览器缓存，默认保护需手动确认", nullptr, "数 GB のブラウザバイナリ。テストで使用中のことがあるため既定では未選択です"},
     false},
    {Base::home, ".bun/install/cache",
     {"Bun Global Package Cache (~/.bun/install/cache)", "Bun 全局依赖高速缓存池", nullptr, "Bun グローバルパッケージキャッシュ (~/.bun/install/cache)"},
     {"Rebuilt automatically on `bun install`", "Bun 依赖包缓存，按需自动重拉", nullptr, "`bun install` で自動的に再構築されます"},
     true},
    {Base::appSupport, "MobileSync/Backup",
     {"iOS / iPadOS Local Device Backups (MobileSync)", "iPhone / iPad 本地历史整机备份 (MobileSync)"},
     {"Protected by default! Contains full iPhone backups — review & check manually to reclaim 10s of GB",
      "默认保护不勾选！含整机本地备份，确认已改用 iCloud 后手动勾选可省数十 GB"},
     false},
    {Base::containers, "com.apple.mail/Data/Library/Mail Downloads",
     {"Apple Mail Downloaded Attachments Cache", "Apple Mail 邮件本地下载附件缓存"},
     {"Server copies remain on IMAP/Exchange mail servers", "邮件原文仍保留在邮件服务器"},
     false},
}};

// The safety label follows the entry's default alone, whether or not its owner runs.
constexpr RuleText devSafetyOn{"Rebuildable / Safe Cache", "可重建安全缓存", nullptr, "再構築可能・安全なキャッシュ"};
constexpr RuleText devSafetyOff{"Protected · Manual Review", "默认保护 · 手动确认", nullptr, "保護 · 手動で確認"};

BiText devNoteRunning(const QString& app) {
    return BiText(app + QStringLiteral(" is running — quit first"), app + QStringLiteral(" 正在运行中 — 建议退出后再清"),
                  app + QStringLiteral(" は実行中です — 先に終了してください"));
}

QList<CacheSubItem> officeItems(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                                const PreviewBuilder& preview) {
    const QString& home = roots.home;
    QList<CacheSubItem> items;
    const RunningAppGuard::BusyPlaces busy(running, {roots.xdg});
    for (const OfficeEntry& entry : officeEntries) {
        const QUrl location = QUrl::fromLocalFile(entryPath(roots, entry.base, entry.relativePath));
        const std::optional<qint64> size = keptSize(location, officeDepth, officeKeepAboveMiB);
        if (!size) continue;
        const std::optional<QString> owner = RunningAppGuard::busyOwnerApp(location, busy);
        const SubItemTexts texts{entry.name, owner ? RunningNote::quitFirstOrConfirm(*owner) : BiText(officeNoteIdle),
                                 owner ? SafetyVocabulary::activeAppQuitFirst : SafetyVocabulary::sessionSafe,
                                 officeVerification};
        items.append(makeSubItem(location, *size, texts, !owner, preview));
    }
    appendFixedRules(items, baseFolder(home, Base::appSupport), chromeComponentRule, preview);
    appendFixedRules(items, roots, thumbnailRule, preview);
    stableSortBySizeDesc(items);
    return items;
}

QList<CacheSubItem> devItems(const CardRoots& roots, const RunningAppGuard::RunningAppsSnapshot& running,
                             const PreviewBuilder& preview) {
    QList<CacheSubItem> items;
    const RunningAppGuard::BusyPlaces busy(running, {roots.xdg});
    for (const DevEntry& entry : devEntries) {
        const QUrl location = QUrl::fromLocalFile(entryPath(roots, entry.base, entry.relativePath));
        const std::optional<qint64> size = keptSize(location, devDepth, devKeepAboveMiB);
        if (!size) continue;
        const std::optional<QString> owner = RunningAppGuard::busyOwnerApp(location, busy);
        const SubItemTexts texts{entry.name, owner ? devNoteRunning(*owner) : BiText(entry.description),
                                 entry.defaultOn ? devSafetyOn : devSafetyOff, entry.description};
        items.append(makeSubItem(location, *size, texts, entry.defaultOn && !owner, preview));
    }
    stableSortBySizeDesc(items);
    return items;
}

}  // namespace

namespace PowerRulesEngine {

QList<SafeCacheRuleCard> scanProductivityAndDevExtras(const CardRoots& roots,
                                                      const RunningAppGuard::RunningAppsSnapshot& running,
                                                      const PreviewBuilder& previewBuilder) {
    QList<SafeCacheRuleCard> cards;
    if (auto card = makeCard(officeCard, officeItems(roots, running, previewBuilder))) cards.append(*card);
    if (auto card = makeCard(devExtrasCard, devItems(roots, running, previewBuilder))) cards.append(*card);
    return cards;
}

}  // namespace PowerRulesEngine
