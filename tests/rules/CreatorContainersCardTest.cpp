/*
 * Scans prepared homes for the one card that gathers render files, media caches and chat
 * attachments of creative and messaging applications. Tests write files at places a rule should
 * accept, often next to near misses in name, level or size, then read the card's items, mostly
 * through itemsOf, and compare their paths or texts. Items come out sorted by size, with equal
 * sizes in the order of the rules, so tests that index into a longer list choose file sizes that
 * fix the order. Texts are expected in English unless a LanguageScope is open.
 */
#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/cards/CreatorContainersCard.h"

using namespace RuleTest;
using ExtendedRulesEngine::scanCreatorContainersCard;
using Snapshot = RunningAppGuard::RunningAppsSnapshot;

namespace {

const QString caches = QStringLiteral("Library/Caches/");
const QString appSupport = QStringLiteral("Library/Application Support/");
const QString containers = QStringLiteral("Library/Containers/");
const QString groups = QStringLiteral("Library/Group Containers/");
// Has to come after containers, which it is built from: constants in one source file are set up
// from top to bottom.
const QString weChatRoot = containers + "com.tencent.xinWeChat/Data/Library/Application Support/com.tencent.xinWeChat/";

// Turns a missing card into an empty list, so tests can count or compare paths without handling
// the optional. That hides whether a card existed at all, so the empty-home test calls the scan
// itself.
QList<CacheSubItem> itemsOf(const HomeFixture& home, const Snapshot& running = {},
                            const PreviewBuilder& preview = {}) {
    const std::optional<SafeCacheRuleCard> card = scanCreatorContainersCard(homeUrl(home), running, preview);
    return card ? card->subItems : QList<CacheSubItem>{};
}

}  // namespace

TEST(CreatorContainers, EmptyHomeGivesNoCard) {
    HomeFixture home;
    EXPECT_FALSE(scanCreatorContainersCard(homeUrl(home), {}, {}).has_value());
}

TEST(CreatorContainers, CardFace) {
    HomeFixture home;
    fill(home, appSupport + "Slack/Cache/blob", 4 * MiB);
    const auto card = scanCreatorContainersCard(homeUrl(home), {}, {});
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->id, QStringLiteral("card-creator-containers"));
    EXPECT_EQ(card->category, CleanCategoryFilter::sandboxContainers);
    EXPECT_EQ(card->title, QStringLiteral("Creator Media & Workspace Containers"));
    EXPECT_EQ(card->symbolName, QStringLiteral("film.stack.fill"));
    EXPECT_EQ(card->accentHex, QStringLiteral("#7C3AED"));
    EXPECT_EQ(card->secondaryHex, QStringLiteral("#A78BFA"));
    EXPECT_EQ(card->protectionPromise,
              QStringLiteral("Original media timelines, project drafts & chat databases stay untouched"));
    EXPECT_FALSE(card->isExpanded);
}

TEST(CreatorContainers, RenderFoldersAreFoundInsideLibrariesDirectlyInMovies) {
    // Levels count from the library: a/b/Render Files is level 3 and still found, one folder
    // deeper is not. Inside a render folder the file on level 7 (1/2/3/4/5/6/r.mov) is no longer
    // measured, so that folder is dropped. Of two nested render folders the outer one is reported
    // alone. The size must be above 5 MiB, which is 5,242,880 bytes, so 6,000,000 passes.
    const struct {
        const char* what;
        const char* file;  // below Movies
        qint64 bytes;
        const char* found;  // the render folder reported, below Movies; null: none
    } cases[] = {
        {"inside an event folder", "Wedding.fcpbundle/Event/Render Files/r.mov", 6'000'000,
         "Wedding.fcpbundle/Event/Render Files"},
        {"level 3", "Lib.fcpbundle/a/b/Render Files/r.mov", 6 * MiB, "Lib.fcpbundle/a/b/Render Files"},
        {"level 4 is not looked at", "Lib.fcpbundle/a/b/c/Render Files/r.mov", 6 * MiB, nullptr},
        {"exactly 5 MiB", "Lib.fcpbundle/Render Files/r.mov", 5 * MiB, nullptr},
        {"one byte more", "Lib.fcpbundle/Render Files/r.mov", 5 * MiB + 1, "Lib.fcpbundle/Render Files"},
        {"extension in capitals", "LIB.FCPBUNDLE/Render Files/r.mov", 6 * MiB, "LIB.FCPBUNDLE/Render Files"},
        {"library in a sub-folder of Movies", "Old/Lib.fcpbundle/Render Files/r.mov", 6 * MiB, nullptr},
        {"name in another case", "Lib.fcpbundle/render files/r.mov", 6 * MiB, nullptr},
        {"not a library", "Lib.imovielibrary/Render Files/r.mov", 6 * MiB, nullptr},
        {"render folder inside a small render folder", "Lib.fcpbundle/Render Files/Render Files/r.mov", 6 * MiB,
         "Lib.fcpbundle/Render Files"},
        {"beyond the measuring depth", "Lib.fcpbundle/Render Files/1/2/3/4/5/6/r.mov", 6 * MiB, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh home for each case, so the expected list holds one path at most.
        HomeFixture home;
        fill(home, QStringLiteral("Movies/") + c.file, c.bytes);
        const QStringList expected = c.found ? QStringList{QStringLiteral("Movies/") + c.found} : QStringList{};
        EXPECT_EQ(relativePaths(itemsOf(home), home), expected) << c.what;
    }
}

TEST(CreatorContainers, RenderFoldersWaitWhileTheEditorRuns) {
    // Names match as a whole: "final cut" is not "final cut pro". The second case also has the
    // owner of the other cache running, and that cache is still expected to be ticked.
    const struct {
        const char* what;
        Snapshot running;
        bool editorRunning;
    } cases[] = {
        {"nothing runs", {}, false},
        {"other applications run", {{"com.tinyspeck.slackmacgap"}, {"slack", "final cut"}}, false},
        {"by identifier", {{"com.apple.FinalCut", "com.apple.finalcut"}, {}}, true},
        {"by name", {{}, {"final cut pro"}}, true},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, "Movies/Wedding.fcpbundle/Event/Render Files/r.mov", 6 * MiB);
        fill(home, appSupport + "Slack/Cache/blob", 4 * MiB);
        const QList<CacheSubItem> items = itemsOf(home, c.running);
        // Stops before the list is indexed. The render folder has 6 MiB and the other cache 4 MiB,
        // so sorting by size puts the render folder first.
        ASSERT_EQ(items.size(), 2) << c.what;
        const CacheSubItem& render = items[0];
        EXPECT_EQ(render.name, QStringLiteral("Final Cut Pro Render Cache (Wedding.fcpbundle)")) << c.what;
        EXPECT_EQ(render.isSelected, !c.editorRunning) << c.what;
        EXPECT_EQ(render.isSafeDefault, !c.editorRunning) << c.what;
        EXPECT_EQ(render.safetyLevel, c.editorRunning ? QStringLiteral("Active App · Quit First")
                                                      : QStringLiteral("Rebuildable Render Cache"))
            << c.what;
        EXPECT_EQ(render.note,
                  c.editorRunning
                      ? QStringLiteral("Final Cut Pro is running — quit Final Cut Pro before cleaning Render Files")
                      : QStringLiteral("ProRes render cache only; Original Media & timelines 100% untouched"))
            << c.what;
        EXPECT_EQ(render.verificationDetail,
                  QStringLiteral("Targets Render Files only; Original Media stays untouched."));
        EXPECT_TRUE(items[1].isSelected) << "only the render folders wait for their application";
    }
}

TEST(CreatorContainers, AdobeCacheFoldersByPrefixOrExactName) {
    // The com.adobe. prefix is compared without regard to case, so com.Adobe.Acrobat counts.
    // net.adobe.Other has the wrong start, and 3 MiB is not enough for com.adobe.Small. Adobe and
    // adobe are two folders only where the file system tells case apart.
    HomeFixture home;
    fill(home, caches + "com.Adobe.Acrobat/blob", 4 * MiB);
    fill(home, caches + "Adobe/blob", 4 * MiB);
    fill(home, caches + "adobe/blob", 4 * MiB);  // the exact name test keeps its case
    fill(home, caches + "com.adobe.Small/blob", 3 * MiB);
    fill(home, caches + "net.adobe.Other/blob", 4 * MiB);
    const QList<CacheSubItem> items = itemsOf(home);
    EXPECT_EQ(sortedPaths(items, home), (QStringList{caches + "Adobe", caches + "com.Adobe.Acrobat"}));
    const auto acrobat = itemAt(items, home, caches + "com.Adobe.Acrobat");
    EXPECT_EQ(acrobat->name, QStringLiteral("Adobe Creative Cloud Cache (com.Adobe.Acrobat)"));
    EXPECT_EQ(acrobat->safetyLevel, QStringLiteral("Rebuildable Cache"));
    EXPECT_TRUE(acrobat->isSelected);
}

TEST(CreatorContainers, FixedLocationsAndTheirNames) {
    HomeFixture home;
    // Names that end in brackets carry the last folder of the path. The proxy and effect caches
    // share one name for all six locations, so the path is what tells them apart.
    const struct {
        QString relative;
        QString name;
        QString safety;
    } cases[] = {
        {appSupport + "Adobe/Common/Media Cache Files", "Adobe Premiere / AE Media Cache (Media Cache Files)",
         "Rebuildable Media Cache"},
        {appSupport + "Adobe/Common/Media Cache", "Adobe Premiere / AE Media Cache (Media Cache)",
         "Rebuildable Media Cache"},
        {caches + "com.lemon.lvpro", "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {caches + "com.lemon.lvoverseas", "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {"Movies/CapCut/User Data/Cache", "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {"Movies/JianyingPro/User Data/Cache", "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {containers + "com.lemon.lvpro/Data/Movies/JianyingPro/User Data/Cache",
         "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {containers + "com.lemon.lvoverseas/Data/Movies/CapCut/User Data/Cache",
         "CapCut / Jianying Proxy & Effect Cache", "Rebuildable Cache"},
        {containers + "com.tinyspeck.slackmacgap/Data/Library/Application Support/Slack/Cache",
         "Slack Workspace Media Cache (Cache)", "Session-Safe Cache"},
        {containers + "com.tinyspeck.slackmacgap/Data/Library/Application Support/Slack/Service Worker/CacheStorage",
         "Slack Workspace Media Cache (CacheStorage)", "Session-Safe Cache"},
        {appSupport + "Slack/Cache", "Slack Workspace Media Cache (Cache)", "Session-Safe Cache"},
        {appSupport + "Slack/Service Worker/CacheStorage", "Slack Workspace Media Cache (CacheStorage)",
         "Session-Safe Cache"},
    };
    // Sizes fall in table order, so the sorted card lists them in table order too.
    qint64 bytes = 20 * MiB;
    for (const auto& c : cases) {
        fill(home, c.relative + "/blob", bytes);
        // Twelve rows take sizes from 20 MiB down to 9 MiB, so no two tie and the smallest is
        // still well above the 4 MiB that other tests find enough.
        bytes -= MiB;
    }
    const QList<CacheSubItem> items = itemsOf(home);
    ASSERT_EQ(items.size(), int(std::size(cases)));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].url.toLocalFile(), home.path(cases[i].relative)) << i;
        EXPECT_EQ(items[i].name, cases[i].name) << cases[i].relative.toStdString();
        EXPECT_EQ(items[i].safetyLevel, cases[i].safety) << cases[i].relative.toStdString();
        EXPECT_TRUE(items[i].isSelected);
    }
}

TEST(CreatorContainers, FixedLocationThresholdsAndDepths) {
    // A blob below 1/2/3/4/5 lies on level 6, the last one measured for the media cache; the
    // CapCut folder is measured one level deeper. A file beyond the last level adds nothing, so
    // its folder is dropped although it holds 4 MiB.
    const struct {
        const char* what;
        QString file;
        qint64 bytes;
        bool kept;
    } cases[] = {
        {"media cache at 3 MiB", appSupport + "Adobe/Common/Media Cache/blob", 3 * MiB, false},
        {"media cache above 3 MiB", appSupport + "Adobe/Common/Media Cache/blob", 3 * MiB + 1, true},
        {"media cache at level 6", appSupport + "Adobe/Common/Media Cache/1/2/3/4/5/blob", 4 * MiB, true},
        {"media cache at level 7", appSupport + "Adobe/Common/Media Cache/1/2/3/4/5/6/blob", 4 * MiB, false},
        {"CapCut at level 7", caches + "com.lemon.lvpro/1/2/3/4/5/6/blob", 4 * MiB, true},
        {"CapCut at level 8", caches + "com.lemon.lvpro/1/2/3/4/5/6/7/blob", 4 * MiB, false},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, c.file, c.bytes);
        EXPECT_EQ(itemsOf(home).size(), c.kept ? 1 : 0) << c.what;
    }
}

TEST(CreatorContainers, TelegramMediaPerAccount) {
    HomeFixture home;
    // Two accounts qualify, and the folders after them are near misses, so a loosened condition
    // shows up as an extra path. What stands before ru.keepcoder.Telegram in the group folder's
    // name does not matter: the rule-order test below uses the name without this prefix and is
    // served too.
    const QString container = groups + "6N38VWS5BX.ru.keepcoder.Telegram/";
    fill(home, container + "account-1/postbox/media/a", 6'000'000);
    fill(home, container + "account-2/postbox/media/a", 6'000'000);
    fill(home, container + "account-3/postbox/media/a", 5 * MiB);     // not above 5 MiB
    fill(home, container + "account-4/postbox/db/a", 6 * MiB);        // no media folder
    fill(home, container + "accounts/postbox/media/a", 6 * MiB);      // "account-" only
    fill(home, groups + "ru.keepcoder.telegram/account-1/postbox/media/a", 6 * MiB);  // case-sensitive marker
    const QList<CacheSubItem> items = itemsOf(home);
    EXPECT_EQ(sortedPaths(items, home),
              (QStringList{container + "account-1/postbox/media", container + "account-2/postbox/media"}));
    // Both items have the same name; the account shows in the path alone.
    for (const CacheSubItem& item : items) {
        EXPECT_EQ(item.name, QStringLiteral("Telegram Downloaded Media Cache"));
        EXPECT_EQ(item.safetyLevel, QStringLiteral("Cloud-Backed Media Cache"));
        EXPECT_TRUE(item.isSelected);
    }
}

TEST(CreatorContainers, WeChatTemporaryAttachmentsAreOfferedUnselected) {
    HomeFixture home;
    fill(home, weChatRoot + "a/b/c/MessageTemp/f", 4 * MiB);     // level 4
    fill(home, weChatRoot + "a/b/c/d/MessageTemp/f", 4 * MiB);   // level 5: not looked at
    fill(home, weChatRoot + "x/MessageTemp/f", 3 * MiB);         // not above 3 MiB
    // The application is running here, yet the label stays "Protected · Manual Check" and does not
    // turn into the quit-first text used for render folders.
    const QList<CacheSubItem> items = itemsOf(home, {{"com.tencent.xinWeChat", "com.tencent.xinwechat"}, {"wechat"}});
    ASSERT_EQ(relativePaths(items, home), QStringList{weChatRoot + "a/b/c/MessageTemp"});
    EXPECT_FALSE(items[0].isSelected);
    EXPECT_FALSE(items[0].isSafeDefault);
    EXPECT_EQ(items[0].safetyLevel, QStringLiteral("Protected · Manual Check"));
    EXPECT_EQ(items[0].name, QStringLiteral("WeChat Temporary Attachment Cache (MessageTemp)"));
}

TEST(CreatorContainers, EqualSizesKeepRuleOrderAndPreviewsOnlyKeptItems) {
    HomeFixture home;
    // Seven places in the order the rules add them. All hold 6 MiB, above the highest limit these
    // tests use (5 MiB), so the sort has nothing to move and the list must come back unchanged.
    const QStringList inRuleOrder{
        "Movies/A.fcpbundle/Render Files",
        caches + "com.adobe.Photoshop",
        appSupport + "Adobe/Common/Media Cache",
        "Movies/CapCut/User Data/Cache",
        appSupport + "Slack/Cache",
        groups + "ru.keepcoder.Telegram/account-9/postbox/media",
        weChatRoot + "MessageTemp",
    };
    for (const QString& relative : inRuleOrder) fill(home, relative + "/blob", 6 * MiB);
    // 1 MiB is too small here, so this folder must neither appear in the list nor raise the number
    // of previews above seven.
    fill(home, appSupport + "Slack/Service Worker/CacheStorage/blob", MiB);  // dropped
    PreviewRecorder preview;
    EXPECT_EQ(relativePaths(itemsOf(home, {}, preview.builder()), home), inRuleOrder);
    EXPECT_EQ(preview.asked->size(), inRuleOrder.size());
}

TEST(CreatorContainers, TextsInEachLanguage) {
    HomeFixture home;
    fill(home, "Movies/Wedding.fcpbundle/Render Files/r.mov", 6 * MiB);
    const QString simplified = QStringLiteral("Final Cut Pro 渲染缓存 (Wedding.fcpbundle)");
    // The title has a Japanese text of its own, while the item name falls back to English.
    // Traditional Chinese is expected as the conversion of the finished Simplified string, with
    // the library's folder name already inside it.
    const struct {
        const char* language;
        QString name;
        QString title;
    } cases[] = {
        {"ja", "Final Cut Pro Render Cache (Wedding.fcpbundle)", "制作レンダリング・コンテナ"},
        {"zh-Hans", simplified, "创作者渲染与办公协同容器缓存"},
        {"zh-Hant", DefaultLocale::toTraditional(simplified),
         DefaultLocale::toTraditional(QStringLiteral("创作者渲染与办公协同容器缓存"))},
    };
    for (const auto& c : cases) {
        // Texts are fixed during the scan, so the same home is scanned again for each language
        // with the scope already open. The last check shows that lastModifiedText stays English
        // throughout.
        LanguageScope scope(c.language);
        const auto card = scanCreatorContainersCard(homeUrl(home), {}, {});
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->subItems[0].name, c.name) << c.language;
        EXPECT_EQ(card->title, c.title) << c.language;
        EXPECT_EQ(card->subItems[0].lastModifiedText, QStringLiteral("Safe to rebuild anytime"));
    }
}
