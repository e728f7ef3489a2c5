#include "rules/cards/CreatorContainersCard.h"

#include <array>

#include "platform/Paths.h"
#include "rules/cards/ElectronAppCaches.h"
#include "rules/conventions/CardFace.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/NamedEntrySearch.h"
#include "rules/conventions/RunningChecks.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

constexpr CardFace creatorCard{
    "card-creator-containers",
    CleanCategoryFilter::sandboxContainers,
    {"Creator Media & Workspace Containers", "创作者渲染与办公协同容器缓存", nullptr, "制作レンダリング・コンテナ"},
    {"Final Cut Pro renders, Adobe Media Cache, CapCut, Slack, Telegram & WeChat temp",
     "覆盖 Final Cut、Adobe、剪映/CapCut、Slack、Telegram 与微信临时缓冲"},
    "film.stack.fill",
    "#7C3AED",
    "#A78BFA",
    {"Original media timelines, project drafts & chat databases stay untouched", "原始视频工程、剪辑草稿与聊天记录数据库完好保留"},
};

// The folders every rule starts from, formed from the home folder once per scan.
struct CreatorFolders {
    QString appSupport;
    QString libCaches;
    QString containers;
    QString groupContainers;
    QString moviesDir;

    explicit CreatorFolders(const QString& home)
        : appSupport(Paths::appending(home, QStringLiteral("Library/Application Support"))),
          libCaches(Paths::appending(home, QStringLiteral("Library/Caches"))),
          containers(Paths::appending(home, QStringLiteral("Library/Containers"))),
          groupContainers(Paths::appending(home, QStringLiteral("Library/Group Containers"))),
          moviesDir(Paths::appending(home, QStringLiteral("Movies"))) {}
};

// --- Render folders inside video-editor libraries directly in ~/Movies -------------------------------

constexpr const char* libraryExtension = "fcpbundle";  // compared with the lower-cased extension
constexpr const char* renderFolderName = "Render Files";
constexpr int renderSearchLevels = 3;
constexpr int renderDepth = 6;
constexpr int renderKeepAboveMiB = 5;

constexpr RuleText renderName{"Final Cut Pro Render Cache (", "Final Cut Pro 渲染缓存 ("};
constexpr RuleText renderNoteIdle{"ProRes render cache only; Original Media & timelines 100% untouched",
                                  "仅清理 ProRes 渲染缓冲，原始素材与时间线 100% 保留"};
constexpr RuleText renderNoteRunning{"Final Cut Pro is running — quit Final Cut Pro before cleaning Render Files",
                                     "Final Cut Pro 正在运行 — 请先退出软件后再清理渲染缓存"};
constexpr RuleText renderSafetyIdle{"Rebuildable Render Cache", "可重新渲染缓存"};
constexpr RuleText renderVerification{"Targets Render Files only; Original Media stays untouched.",
                                      "仅限 Render Files 子目录，绝不触碰 Original Media 原始素材。"};

// --- Adobe's own cache folders in ~/Library/Caches -------------------------------------------------

constexpr const char* adobePrefixLower = "com.adobe.";
constexpr const char* adobeExactName = "Adobe";  // case-sensitive
constexpr int adobeDepth = 7;
constexpr int adobeKeepAboveMiB = 3;
constexpr RuleText adobeName{"Adobe Creative Cloud Cache (", "Adobe 创意套件缓存 ("};
constexpr RuleText adobeNote{"Temporary disk & shader cache; PSD/PRPROJ project files untouched",
                             "临时磁盘与着色器缓冲，工程文件不受影响"};
constexpr RuleText adobeVerification{"Standard Adobe cache directory.", "Adobe 标准缓存目录。"};

// --- Fixed locations: Adobe media cache, CapCut and Jianying, Slack --------------------------------

// The texts, measuring depth and threshold shared by the locations of one application.
struct LocationGroup {
    int depth;
    int keepAboveMiB;
    bool nameShowsFolder;  // the name is completed with the location's last component and ")"
    RuleText name;
    RuleText note;
    RuleText safety;
    RuleText verification;
};

constexpr LocationGroup adobeMediaCache{
    6, 3, true,
    {"Adobe Premiere / AE Media Cache (", "Adobe 音视频峰值与媒体缓存 ("},
    {"Conformed audio/video peak cache; regenerated when opening timelines", "音视频波形与预渲染缓存，打开时间线自动重建"},
    {"Rebuildable Media Cache", "可重新生成媒体缓存"},
    {"Adobe Common Media Cache; project files & footage untouched.", "Adobe 公共媒体缓存，不影响原素材与工程。"}};

constexpr LocationGroup capCutCache{
    7, 3, false,
    {"CapCut / Jianying Proxy & Effect Cache", "剪映 / CapCut 特效与代理缓存"},
    {"Cached effect previews & proxy renders; user drafts remain intact", "特效预览与代理缓冲，保留全部草稿工程"},
    SafetyVocabulary::rebuildable,
    {"Targets Cache folder only; Drafts directory is excluded.", "仅限 Cache 目录，绝不触碰草稿箱。"}};

constexpr LocationGroup slackCache{
    6, 3, true,
    {"Slack Workspace Media Cache (", "Slack 工作区媒体缓存 ("},
    {"Cached channel images & previews; workspace logins stay signed in", "频道图片与附件预览缓存，保持账号登录态"},
    SafetyVocabulary::sessionSafe,
    {"Slack static media cache; Cookies & workspace tokens untouched.", "仅清理静态媒体缓冲，保留工作区令牌。"}};

enum class Base { appSupport, libCaches, containers, moviesDir };

struct FixedLocation {
    Base base;
    const char* relativePath;
    const LocationGroup* group;
};

// Build order: the table order.
constexpr std::array<FixedLocation, 12> fixedLocations{{
    {Base::appSupport, "Adobe/Common/Media Cache Files", &adobeMediaCache},
    {Base::appSupport, "Adobe/Common/Media Cache", &adobeMediaCache},
    {Base::libCaches, "com.lemon.lvpro", &capCutCache},
    {Base::libCaches, "com.lemon.lvoverseas", &capCutCache},
    {Base::moviesDir, "CapCut/User Data/Cache", &capCutCache},
    {Base::moviesDir, "JianyingPro/User Data/Cache", &capCutCache},
    {Base::containers, "com.lemon.lvpro/Data/Movies/JianyingPro/User Data/Cache", &capCutCache},
    {Base::containers, "com.lemon.lvoverseas/Data/Movies/CapCut/User Data/Cache", &capCutCache},
    {Base::containers, "com.tinyspeck.slackmacgap/Data/Library/Application Support/Slack/Cache", &slackCache},
    {Base::containers, "com.tinyspeck.slackmacgap/Data/Library/Application Support/Slack/Service Worker/CacheStorage",
     &slackCache},
    {Base::appSupport, "Slack/Cache", &slackCache},
    {Base::appSupport, "Slack/Service Worker/CacheStorage", &slackCache},
}};

// --- Telegram's downloaded media, one item per account ---------------------------------------------

constexpr const char* telegramContainerMarker = "ru.keepcoder.Telegram";  // case-sensitive substring
constexpr const char* telegramAccountPrefix = "account-";
constexpr const char* telegramMediaPath = "postbox/media";
constexpr int telegramDepth = 5;
constexpr int telegramKeepAboveMiB = 5;
constexpr RuleText telegramName{"Telegram Downloaded Media Cache", "Telegram 聊天媒体本地缓存"};
constexpr RuleText telegramNote{"Cached cloud photos/videos; re-downloaded from Telegram cloud on view",
                                "云端图片视频本地缓冲，点击可从云端重拉"};
constexpr RuleText telegramSafety{"Cloud-Backed Media Cache", "云端可重拉媒体缓存"};
constexpr RuleText telegramVerification{"Telegram postbox/media cache; account login & chat text DB untouched.",
                                        "仅清理媒体缓存，不影响登录态与文字记录。"};

// --- WeChat's temporary attachments: offered, never selected ---------------------------------------

constexpr const char* weChatRoot = "com.tencent.xinWeChat/Data/Library/Application Support/com.tencent.xinWeChat";
constexpr const char* weChatFolderName = "MessageTemp";
constexpr int weChatSearchLevels = 4;
constexpr int weChatDepth = 5;
constexpr int weChatKeepAboveMiB = 3;
constexpr RuleText weChatName{"WeChat Temporary Attachment Cache (MessageTemp)", "微信临时接收附件缓存 (MessageTemp)"};
constexpr RuleText weChatNote{"Unchecked by default — confirm important files are saved before cleaning",
                              "默认不勾选保护 — 确认重要文件已另存后再手动清理"};
constexpr RuleText weChatVerification{"WeChat MessageTemp only; core chat database remains untouched.",
                                      "仅限 MessageTemp 临时目录，不碰聊天主数据库。"};

const QString& folderOf(const CreatorFolders& folders, Base base) {
    switch (base) {
        case Base::appSupport: return folders.appSupport;
        case Base::libCaches: return folders.libCaches;
        case Base::containers: return folders.containers;
        case Base::moviesDir: break;
    }
    return folders.moviesDir;
}

void appendRenderFolders(QList<CacheSubItem>& items, const CreatorFolders& folders, bool editorRunning,
                         const PreviewBuilder& preview) {
    const QString extension = QString::fromUtf8(libraryExtension);
    for (const QString& library : listChildNames(folders.moviesDir)) {
        if (Paths::pathExtension(library).toLower() != extension) continue;
        const SubItemTexts texts{BiText::around(renderName, library),
                                 editorRunning ? renderNoteRunning : renderNoteIdle,
                                 editorRunning ? SafetyVocabulary::activeAppQuitFirst : renderSafetyIdle,
                                 renderVerification};
        const QString libraryPath = Paths::appending(folders.moviesDir, library);
        for (const QString& render :
             findEntriesNamed(libraryPath, QString::fromUtf8(renderFolderName), renderSearchLevels)) {
            appendIfKept(items, render, renderDepth, renderKeepAboveMiB, texts, !editorRunning, preview);
        }
    }
}

void appendAdobeCaches(QList<CacheSubItem>& items, const CreatorFolders& folders, const PreviewBuilder& preview) {
    for (const QString& child : listChildNames(folders.libCaches)) {
        if (!child.toLower().startsWith(QLatin1String(adobePrefixLower)) && child != QLatin1String(adobeExactName)) {
            continue;
        }
        appendIfKept(items, Paths::appending(folders.libCaches, child), adobeDepth, adobeKeepAboveMiB,
                     {BiText::around(adobeName, child), adobeNote, SafetyVocabulary::rebuildable, adobeVerification},
                     true, preview);
    }
}

void appendFixedLocations(QList<CacheSubItem>& items, const CreatorFolders& folders, const PreviewBuilder& preview) {
    for (const FixedLocation& location : fixedLocations) {
        const LocationGroup& group = *location.group;
        const QString path = Paths::appending(folderOf(folders, location.base), QString::fromUtf8(location.relativePath));
        const BiText name = group.nameShowsFolder ? BiText::around(group.name, Paths::lastPathComponent(path))
                                                  : BiText(group.name);
        appendIfKept(items, path, group.depth, group.keepAboveMiB, {name, group.note, group.safety, group.verification},
                     true, preview);
    }
}

void appendTelegramMedia(QList<CacheSubItem>& items, const CreatorFolders& folders, const PreviewBuilder& preview) {
    for (const QString& container : listChildNames(folders.groupContainers)) {
        if (!container.contains(QLatin1String(telegramContainerMarker))) continue;
        const QString containerPath = Paths::appending(folders.groupContainers, container);
        for (const QString& account : listChildNames(containerPath)) {
            if (!account.startsWith(QLatin1String(telegramAccountPrefix))) continue;
            const QString media =
                Paths::appending(Paths::appending(containerPath, account), QString::fromUtf8(telegramMediaPath));
            appendIfKept(items, media, telegramDepth, telegramKeepAboveMiB,
                         {telegramName, telegramNote, telegramSafety, telegramVerification}, true, preview);
        }
    }
}

void appendWeChatTemp(QList<CacheSubItem>& items, const CreatorFolders& folders, const PreviewBuilder& preview) {
    const QString root = Paths::appending(folders.containers, QString::fromUtf8(weChatRoot));
    for (const QString& temp : findEntriesNamed(root, QString::fromUtf8(weChatFolderName), weChatSearchLevels)) {
        appendIfKept(items, temp, weChatDepth, weChatKeepAboveMiB,
                     {weChatName, weChatNote, SafetyVocabulary::protectedManualCheck, weChatVerification}, false,
                     preview);
    }
}

// Everything but the render folders, in rule order, appended unsorted.
void appendCreatorAndOfficeItems(QList<CacheSubItem>& items, const CreatorFolders& folders,
                                 const PreviewBuilder& preview) {
    appendAdobeCaches(items, folders, preview);
    appendFixedLocations(items, folders, preview);
    appendTelegramMedia(items, folders, preview);
    appendWeChatTemp(items, folders, preview);
}

}  // namespace

namespace ExtendedRulesEngine {

std::optional<SafeCacheRuleCard> scanCreatorContainersCard(const CardRoots& roots,
                                                           const RunningAppGuard::RunningAppsSnapshot& running,
                                                           const PreviewBuilder& previewBuilder) {
    const CreatorFolders folders(roots.home);
    // Decided once: render folders are the only items here that wait for their application to quit.
    const bool editorRunning = RunningChecks::isAnyRunning(running, {"com.apple.FinalCut"}, {"final cut pro"});
    QList<CacheSubItem> items;
    appendRenderFolders(items, folders, editorRunning, previewBuilder);
    appendCreatorAndOfficeItems(items, folders, previewBuilder);
    appendElectronAppCaches(items, roots, running, previewBuilder);
    stableSortBySizeDesc(items);
    return makeCard(creatorCard, std::move(items));
}

}  // namespace ExtendedRulesEngine
