/*
 * Runs scanProductivityAndDevExtras over small home folders and checks the cards it returns. Each
 * test fills cache folders, passes the home together with a snapshot of running applications and a
 * preview builder, then reads the cards and their sub-items by position. Positions are meaningful
 * because the office card comes before the developer card and items of equal size keep the table's
 * order. The card count is asserted before a card is indexed, so a missing card ends the test
 * instead of reading past the list.
 */
#include <gtest/gtest.h>

#include "Ids.h"
#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/cards/OfficeAndDevExtrasCards.h"

using namespace RuleTest;
using PowerRulesEngine::scanProductivityAndDevExtras;
using Snapshot = RunningAppGuard::RunningAppsSnapshot;

namespace {

// The paths below are built from these two, so they must stay first: objects in one source file
// are initialised in the order they are defined.
const QString appSupport = QStringLiteral("Library/Application Support/");
const QString caches = QStringLiteral("Library/Caches/");
const QString chromeComponents = appSupport + "Google/Chrome/component_crx_cache";
const QString obsidianCache = appSupport + "obsidian/Cache";
const QString vsCodeData = appSupport + "Code/CachedData";

}  // namespace

// A card without items is left out altogether rather than returned empty, so the number of cards
// varies from 0 to 2. The 3 MiB files are above the 2 MiB limit, which leaves location as the only
// thing that decides.
TEST(OfficeAndDevExtras, CardsAppearOnlyWithItemsOfficeFirst) {
    const struct {
        const char* what;
        QStringList files;
        QStringList cards;
    } cases[] = {
        {"nothing", {}, {}},
        {"only the Chrome component cache", {chromeComponents + "/pkg.crx"}, {"card-power-office"}},
        {"only developer caches", {caches + "go-build/ab/cd"}, {"card-power-dev-extras"}},
        {"both", {".bun/install/cache/pkg.tgz", caches + "LarkShell/img"},
         {"card-power-office", "card-power-dev-extras"}},
    };
    for (const auto& c : cases) {
        // A new home for each row keeps the files of one case from producing cards in the next.
        HomeFixture home;
        for (const QString& file : c.files) fill(home, file, 3 * MiB);
        const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), {}, {});
        EXPECT_EQ(ids(cards), c.cards) << c.what;
    }
}

TEST(OfficeAndDevExtras, CardFaces) {
    HomeFixture home;
    // One file for each group, so both cards appear and the Chrome cache is the sole item of the
    // first.
    fill(home, chromeComponents + "/pkg.crx", 3 * MiB);
    fill(home, caches + "CocoaPods/Pods/x", 3 * MiB);
    const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), {}, {});
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].category, CleanCategoryFilter::browserOffice);
    EXPECT_EQ(cards[0].title, QStringLiteral("Feishu / Lark, WPS, Obsidian & Chrome Extras"));
    EXPECT_EQ(cards[0].symbolName, QStringLiteral("briefcase.fill"));
    EXPECT_EQ(cards[0].accentHex, QStringLiteral("#0284C7"));
    EXPECT_EQ(cards[0].secondaryHex, QStringLiteral("#38BDF8"));
    EXPECT_EQ(cards[1].category, CleanCategoryFilter::aiAndDev);
    EXPECT_EQ(cards[1].title, QStringLiteral("VS Code VSIX, Go/Bun/Pods & MobileSync Backups"));
    EXPECT_EQ(cards[1].symbolName, QStringLiteral("terminal.fill"));
    EXPECT_EQ(cards[1].accentHex, QStringLiteral("#6D28D9"));
    EXPECT_EQ(cards[1].secondaryHex, QStringLiteral("#A78BFA"));
    const CacheSubItem& chrome = cards[0].subItems[0];
    EXPECT_EQ(chrome.name, QStringLiteral("Chrome Extension Component Cache (component_crx_cache)"));
    EXPECT_EQ(chrome.safetyLevel, QStringLiteral("Rebuildable Cache"));
    EXPECT_TRUE(chrome.isSelected);
}

// Size limits are exclusive: exactly 2 MiB is dropped, one byte more is kept. Levels count from
// the rule's own folder, with the file itself as the last one, so Cache/1/2/3/4/5/6/x puts x at
// level 7. The deepest level still measured differs by rule: 7 for Obsidian, 5 for the Chrome
// components, 9 for the Bun cache. A file below that adds nothing to the size, and the folder then
// falls under the limit.
TEST(OfficeAndDevExtras, ThresholdsAndDepths) {
    const struct {
        const char* what;
        QString file;
        qint64 bytes;
        bool kept;
    } cases[] = {
        {"office at exactly 2 MiB", caches + "LarkShell/img", 2 * MiB, false},
        {"office one byte more", caches + "LarkShell/img", 2 * MiB + 1, true},
        {"office at level 7", obsidianCache + "/1/2/3/4/5/6/x", 3 * MiB, true},
        {"office at level 8", obsidianCache + "/1/2/3/4/5/6/7/x", 3 * MiB, false},
        {"Chrome component at level 5", chromeComponents + "/1/2/3/4/x", 3 * MiB, true},
        {"Chrome component at level 6", chromeComponents + "/1/2/3/4/5/x", 3 * MiB, false},
        {"developer at exactly 2 MiB", caches + "node-gyp/20.1/x", 2 * MiB, false},
        {"developer at level 9", ".bun/install/cache/1/2/3/4/5/6/7/8/x", 3 * MiB, true},
        {"developer at level 10", ".bun/install/cache/1/2/3/4/5/6/7/8/9/x", 3 * MiB, false},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, c.file, c.bytes);
        const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), {}, {});
        // Each row fills a single folder, so the card count shows directly whether its item was
        // kept.
        EXPECT_EQ(cards.size(), c.kept ? 1 : 0) << c.what;
    }
}

// The home is filled once and scanned for every row; only the language and the running
// applications change. A match in either list of the snapshot is enough: the zh-Hans row fills
// just the first, the en and ja rows just the second.
TEST(OfficeAndDevExtras, OfficeCacheOfARunningApplicationWaits) {
    HomeFixture home;
    fill(home, obsidianCache + "/x", 3 * MiB);
    const struct {
        const char* language;
        Snapshot running;
        QString note;
        QString safety;
        bool selected;
    } cases[] = {
        {"en", {}, "Static render/media cache only; chat DB, notes & logins 100% protected", "Session-Safe Cache", true},
        {"en", {{}, {"obsidian"}}, "Obsidian is running — quit Obsidian first or confirm manually",
         "Active App · Quit First", false},
        {"zh-Hans", {{"md.obsidian"}, {}}, "Obsidian 正在运行 — 请先退出软件或确认后再清理", "软件运行中 · 请先退出", false},
        {"ja", {{}, {"obsidian"}}, "Obsidian は実行中です — 先に終了するか、手動で確認してください", "アプリ実行中 · 先に終了",
         false},
    };
    for (const auto& c : cases) {
        // Must be in place before the scan, since the items carry finished texts in the language
        // current at that moment. The expected detail further down is also built inside this
        // scope, so it follows the same language.
        LanguageScope scope(c.language);
        const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), c.running, {});
        ASSERT_EQ(cards.size(), 1);
        const CacheSubItem& item = cards[0].subItems[0];
        EXPECT_EQ(item.note, c.note) << c.language;
        EXPECT_EQ(item.safetyLevel, c.safety) << c.language;
        EXPECT_EQ(item.isSelected, c.selected) << c.language;
        // A running owner clears both flags together, so the item is neither ticked now nor
        // counted as a safe default.
        EXPECT_EQ(item.isSafeDefault, c.selected) << c.language;
        EXPECT_EQ(item.verificationDetail, DefaultLocale::bi("Excludes persistent_storage, sdk_storage & user databases.",
                                                                "严格排除账号数据库、文档正文与 Cookie。"));
    }
}

// A running editor changes the note and clears the selection, but the safety label stays
// "Rebuildable / Safe Cache"; for Obsidian the label changes as well. Backups, mail attachments
// and browser automation are unselected even with nothing running, because that is the default of
// their rules.
TEST(OfficeAndDevExtras, DeveloperItemsFollowTheirDefaultAndTheirOwner) {
    const struct {
        const char* what;
        QString location;
        Snapshot running;
        QString note;
        QString safety;
        bool selected;
    } cases[] = {
        {"VS Code data, editor idle", vsCodeData, {},
         "Rebuildable editor shader/bytecode cache; settings.json untouched", "Rebuildable / Safe Cache", true},
        {"VS Code data, editor running", vsCodeData, {{"com.microsoft.VSCode", "com.microsoft.vscode"}, {"code"}},
         "VS Code is running — quit first", "Rebuildable / Safe Cache", false},
        {"device backups", appSupport + "MobileSync/Backup",
         {},
         "Protected by default! Contains full iPhone backups — review & check manually to reclaim 10s of GB",
         "Protected · Manual Review", false},
        {"mail attachments", "Library/Containers/com.apple.mail/Data/Library/Mail Downloads", {},
         "Server copies remain on IMAP/Exchange mail servers", "Protected · Manual Review", false},
        {"browser automation in Caches", caches + "ms-playwright", {},
         "Multi-GB downloaded Chromium/WebKit binaries — re-fetch via `playwright install`",
         "Protected · Manual Review", false},
        {"browser automation in .cache", ".cache/ms-playwright", {},
         "Multi-GB browser binaries; unchecked by default if actively running tests", "Protected · Manual Review",
         false},
        {"node-gyp keeps its description as written", caches + "node-gyp", {},
         "Downloaded Node C++ headers (~/.Library/Caches/node-gyp)", "Rebuildable / Safe Cache", true},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, c.location + "/x", 40 * MiB);
        const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), c.running, {});
        ASSERT_EQ(cards.size(), 1) << c.what;
        // Confirms that the card holds exactly one item, at the expected folder, before the first
        // one is read.
        ASSERT_EQ(relativePaths(cards[0].subItems, home), QStringList{c.location}) << c.what;
        const CacheSubItem& item = cards[0].subItems[0];
        EXPECT_EQ(item.note, c.note) << c.what;
        EXPECT_EQ(item.safetyLevel, c.safety) << c.what;
        EXPECT_EQ(item.isSelected, c.selected) << c.what;
        EXPECT_EQ(item.isSafeDefault, c.selected) << c.what;
        // With no owner running, the detail simply repeats the note. The running row is skipped
        // because its note is replaced by the request to quit; the next test shows that the detail
        // keeps describing the cache in that case.
        if (c.running.bundleIDs.isEmpty()) {
            EXPECT_EQ(item.verificationDetail, item.note) << c.what;
        }
    }
}

// All four folders hold 5 MiB, so size cannot rank them and the order of the rule table shows
// through. That order also gives the indexes used below: 1 is the VS Code data, 2 is go-build.
TEST(OfficeAndDevExtras, RunningNoteInChineseAndEqualSizesInTableOrder) {
    HomeFixture home;
    const QStringList inTableOrder{appSupport + "Code/CachedExtensionVSIXs", vsCodeData, caches + "go-build",
                                   caches + "CocoaPods"};
    for (const QString& folder : inTableOrder) fill(home, folder + "/x", 5 * MiB);
    LanguageScope scope("zh-Hans");
    PreviewRecorder preview;
    const QList<SafeCacheRuleCard> cards = scanProductivityAndDevExtras(homeUrl(home), {{}, {"code"}}, preview.builder());
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(relativePaths(cards[0].subItems, home), inTableOrder);
    EXPECT_EQ(cards[0].subItems[1].note, QStringLiteral("VS Code 正在运行中 — 建议退出后再清"));
    EXPECT_EQ(cards[0].subItems[1].verificationDetail, QStringLiteral("可自动重建的编辑器缓存，不碰配置与工程"));
    EXPECT_EQ(cards[0].subItems[2].name, QStringLiteral("Go 语言编译缓存池 (go-build)"));
    // Four items lead to four requests to the preview builder.
    EXPECT_EQ(preview.asked->size(), inTableOrder.size());
}
