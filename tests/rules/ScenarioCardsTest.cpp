#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>

#include "Ids.h"
#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "rules/assembly/ScenarioCards.h"
#include "rules/conventions/CardFilter.h"

using namespace RuleTest;
using ScanRulesEngine::scanScenarioCards;

namespace {

// One kept location per card, none of which another card also measures.
const QString browserCache = QStringLiteral("Library/Caches/Google");
const QString browserUpdater = QStringLiteral("Library/Application Support/Google/GoogleUpdater");  // unselected
const QString npmCache = QStringLiteral(".npm");
const QString modelWeights = QStringLiteral(".cache/huggingface");  // unselected
const QString derivedData = QStringLiteral("Library/Developer/Xcode/DerivedData");
const QString archives = QStringLiteral("Library/Developer/Xcode/Archives");  // unselected
const QString dockerImage = QStringLiteral(".docker/desktop/vms/0/data/Docker.raw");  // guidance
const QString sharedSparkle = QStringLiteral("Library/Caches/org.sparkle-project.Sparkle");
const QString notionCache = QStringLiteral("Library/Application Support/Notion/Cache");
const QString goBuild = QStringLiteral("Library/Caches/go-build");
const QString slackCache = QStringLiteral("Library/Application Support/Slack/Cache");
const QString editorCache = QStringLiteral("Library/Caches/com.example.Editor");

// Every card once, in build order, with the location that gives it its one item.
const struct {
    const char* card;
    const QString* location;
} oneItemPerCard[] = {
    {"card-browsers", &browserCache},      {"card-ai-dev", &npmCache},
    {"card-xcode-docker", &derivedData},   {"card-app-updaters", &sharedSparkle},
    {"card-power-office", &notionCache},   {"card-power-dev-extras", &goBuild},
    {"card-creator-containers", &slackCache}, {"card-macos-system", &editorCache},
};

// A preview function that asks the running job to stop when it is handed `stopAt`.
PreviewBuilder stoppingAt(std::stop_source source, const QString& stopAt, std::shared_ptr<QStringList> asked) {
    return [source, stopAt, asked](const QUrl& location) mutable {
        asked->append(location.toLocalFile());
        if (location.toLocalFile() == stopAt) source.request_stop();
        return QStringList{};
    };
}

}  // namespace

TEST(ScenarioCards, EmptyHomeGivesNoCards) {
    HomeFixture home;
    EXPECT_TRUE(scanScenarioCards(homeUrl(home), {}, {}).isEmpty());
}

TEST(ScenarioCards, CardsAreOrderedByDisplaySize) {
    const struct {
        const char* what;
        QList<std::pair<QString, qint64>> files;  // relative file path, bytes
        QStringList order;
    } cases[] = {
        {"equal selected sizes keep the build order",
         {{browserCache + "/a", 4 * MiB}, {npmCache + "/a", 4 * MiB}, {derivedData + "/a", 4 * MiB}},
         {"card-browsers", "card-ai-dev", "card-xcode-docker"}},
        {"nothing selected anywhere: by scanned size",
         {{browserUpdater + "/a", 3 * MiB}, {modelWeights + "/a", 5 * MiB}, {archives + "/a", 8 * MiB}},
         {"card-xcode-docker", "card-ai-dev", "card-browsers"}},
        {"selected bytes outrank larger unselected ones; guidance counts as information",
         {{browserCache + "/a", 3 * MiB},
          {browserUpdater + "/a", 50 * MiB},
          {modelWeights + "/a", 10 * MiB},
          {dockerImage, 12 * MiB}},
         {"card-xcode-docker", "card-ai-dev", "card-browsers"}},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        for (const auto& [relative, bytes] : c.files) fill(home, relative, bytes);
        EXPECT_EQ(ids(scanScenarioCards(homeUrl(home), {}, {})), c.order) << c.what;
    }
}

TEST(ScenarioCards, WrappedCardsCarryTheirFaceAndTheBuilderItems) {
    HomeFixture home;
    fill(home, browserCache + "/a", 6 * MiB);
    fill(home, npmCache + "/a", 5 * MiB);
    fill(home, derivedData + "/a", 4 * MiB);
    PreviewRecorder preview;
    const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), {}, preview.builder());
    ASSERT_EQ(ids(cards), (QStringList{"card-browsers", "card-ai-dev", "card-xcode-docker"}));

    const struct {
        CleanCategoryFilter category;
        const char* symbol;
        const char* accent;
        const char* secondary;
        const QString* item;
    } faces[] = {
        {CleanCategoryFilter::browserOffice, "safari.fill", "#1D4ED8", "#38BDF8", &browserCache},
        {CleanCategoryFilter::aiAndDev, "cpu.fill", "#4338CA", "#818CF8", &npmCache},
        {CleanCategoryFilter::aiAndDev, "hammer.fill", "#0369A1", "#38BDF8", &derivedData},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i].category, faces[i].category) << cards[i].id.toStdString();
        EXPECT_EQ(cards[i].symbolName, QString::fromUtf8(faces[i].symbol));
        EXPECT_EQ(cards[i].accentHex, QString::fromUtf8(faces[i].accent));
        EXPECT_EQ(cards[i].secondaryHex, QString::fromUtf8(faces[i].secondary));
        EXPECT_FALSE(cards[i].isExpanded);
        EXPECT_EQ(relativePaths(cards[i].subItems, home), QStringList{*faces[i].item});
        EXPECT_EQ(cards[i].subItems[0].contentPreview,
                  QStringList{"preview of " + Paths::lastPathComponent(*faces[i].item)});
    }
    EXPECT_EQ(cards[0].title, QStringLiteral("Multi-Profile Browser Cache Slimmer"));
    EXPECT_EQ(cards[1].subtitle, QStringLiteral("pnpm, Cargo, Gradle, Homebrew, pip, uv & protected LLM weights"));
    EXPECT_EQ(cards[2].protectionPromise,
              QStringLiteral("Xcode Archives (dSYMs) protected by default · Docker.raw is read-only"));
}

TEST(ScenarioCards, WrappedCardsHaveTextsOfTheirOwnInEveryLanguage) {
    HomeFixture home;
    fill(home, browserCache + "/a", 6 * MiB);
    fill(home, npmCache + "/a", 5 * MiB);
    fill(home, derivedData + "/a", 4 * MiB);
    const struct {
        const char* language;
        QStringList titles;
        QString browserItemName;
    } cases[] = {
        {"ja",
         {"マルチプロファイル・ブラウザキャッシュ整理", "パッケージ管理キャッシュ＆ローカルAIモデル",
          "Xcode・シミュレータ＆Docker診断"},
         "Chrome 共通の静的メディアキャッシュ"},
        {"zh-Hant",
         {"瀏覽器多帳號靜態快取瘦身", "套件管理器快取與本機 AI 模型", "Xcode 工具鏈與 Docker 映像檔診斷"},
         DefaultLocale::toTraditional(QStringLiteral("Chrome 全局网页静态缓存"))},
        {"zh-Hans",
         {"浏览器多账号静态缓存瘦身", "包管理器缓存与本地 AI 模型", "Xcode 工具链与 Docker 镜像诊断"},
         "Chrome 全局网页静态缓存"},
    };
    for (const auto& c : cases) {
        LanguageScope scope(c.language);
        const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), {}, {});
        ASSERT_EQ(cards.size(), 3) << c.language;
        QStringList titles;
        for (const SafeCacheRuleCard& card : cards) titles.append(card.title);
        EXPECT_EQ(titles, c.titles) << c.language;
        EXPECT_EQ(cards[0].subItems[0].name, c.browserItemName) << c.language;
    }
    LanguageScope traditional("zh-Hant");
    const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), {}, {});
    EXPECT_EQ(cards[1].subtitle, QStringLiteral("涵蓋 pnpm、Cargo、Gradle、Homebrew、pip、uv 與受保護本機模型"));
    EXPECT_EQ(cards[2].protectionPromise, QStringLiteral("Xcode Archives 預設保護當機符號 dSYM；Docker.raw 僅作唯讀指引"));
    EXPECT_NE(cards[1].title, DefaultLocale::toTraditional(QStringLiteral("包管理器缓存与本地 AI 模型")))
        << "written out, not converted";
}

TEST(ScenarioCards, CancelledBeforeTheCallReadsNothing) {
    HomeFixture home;
    fill(home, browserCache + "/a", 6 * MiB);
    fill(home, npmCache + "/a", 5 * MiB);
    std::stop_source source;
    source.request_stop();
    CancellationScope scope(source.get_token());
    PreviewRecorder preview;
    EXPECT_TRUE(scanScenarioCards(homeUrl(home), {}, preview.builder()).isEmpty());
    EXPECT_TRUE(preview.asked->isEmpty());
}

TEST(ScenarioCards, EqualDisplaySizesKeepTheBuildOrderOfEveryCard) {
    HomeFixture home;
    QStringList buildOrder;
    for (const auto& entry : oneItemPerCard) {
        fill(home, *entry.location + "/blob", 4 * MiB);
        buildOrder.append(QString::fromUtf8(entry.card));
    }
    const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), {}, {});
    EXPECT_EQ(ids(cards), buildOrder);
    for (const SafeCacheRuleCard& card : cards) EXPECT_EQ(card.subItems.size(), 1) << card.id.toStdString();
}

TEST(ScenarioCards, RunningApplicationsReachTheCardsThatAskForThem) {
    HomeFixture home;
    fill(home, "Library/Application Support/obsidian/Cache/blob", 4 * MiB);
    fill(home, "Movies/Trip.fcpbundle/Render Files/blob", 6 * MiB);
    fill(home, "Library/Caches/com.example.Editor/blob", 4 * MiB);
    const RunningAppGuard::RunningAppsSnapshot running{{"com.example.Editor", "com.example.editor"},
                                                          {"obsidian", "final cut pro"}};
    const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), running, {});
    ASSERT_EQ(ids(cards), (QStringList{"card-creator-containers", "card-power-office"}))
        << "nothing selected: ordered by scanned size; the running editor's cache is not offered";
    EXPECT_FALSE(cards[0].subItems[0].isSelected);
    EXPECT_FALSE(cards[1].subItems[0].isSelected);
}

TEST(ScenarioCards, CleanedAndIgnoredItemsLeaveTheOrderAsAssembled) {
    HomeFixture home;
    const qint64 sizes[] = {3, 9, 5, 7, 6, 4, 8, 10};  // MiB, in build order
    for (int i = 0; i < 8; ++i) fill(home, *oneItemPerCard[i].location + "/blob", sizes[i] * MiB);
    fill(home, ".cargo/registry/cache/index/blob", 3 * MiB);  // a second package-manager item: 12 MiB in all
    const QList<SafeCacheRuleCard> cards = scanScenarioCards(homeUrl(home), {}, {});
    ASSERT_EQ(ids(cards), (QStringList{"card-ai-dev", "card-macos-system", "card-creator-containers",
                                           "card-app-updaters", "card-power-office", "card-xcode-docker",
                                           "card-power-dev-extras", "card-browsers"}));

    const QSet<QString> cleaned{home.path(npmCache)};
    const QSet<QString> ignored{home.path(QStringLiteral("Library/Application Support/Notion"))};
    const QList<SafeCacheRuleCard> kept = withoutCleanedOrIgnored(cards, cleaned, ignored);
    EXPECT_EQ(ids(kept), (QStringList{"card-ai-dev", "card-macos-system", "card-creator-containers",
                                          "card-app-updaters", "card-xcode-docker", "card-power-dev-extras",
                                          "card-browsers"}))
        << "the office card lost its only item; the package card keeps its place with one item left";
    EXPECT_EQ(relativePaths(kept[0].subItems, home), QStringList{".cargo/registry/cache"});
}

TEST(ScenarioCards, CancelledDuringABuilderReturnsTheCardsSoFarUnsorted) {
    // Sizes grow in build order, so a sorted list would come out reversed. The job is stopped when the
    // preview of one card's item is asked for; the builder still finishes, the next ones never run.
    QStringList buildOrder;
    for (const auto& entry : oneItemPerCard) buildOrder.append(QString::fromUtf8(entry.card));
    for (int stopAt = 0; stopAt < 8; ++stopAt) {
        HomeFixture home;
        qint64 bytes = 3 * MiB;
        for (const auto& entry : oneItemPerCard) {
            fill(home, *entry.location + "/blob", bytes);
            bytes += MiB;
        }
        std::stop_source source;
        CancellationScope scope(source.get_token());
        auto asked = std::make_shared<QStringList>();
        const QString stopPath = home.path(*oneItemPerCard[stopAt].location);
        const QList<SafeCacheRuleCard> cards =
            scanScenarioCards(homeUrl(home), {}, stoppingAt(source, stopPath, asked));
        QStringList expected = buildOrder.mid(0, stopAt + 1);
        if (stopAt == 7) std::reverse(expected.begin(), expected.end());  // the last builder is not followed by a check
        EXPECT_EQ(ids(cards), expected) << stopPath.toStdString();
        EXPECT_EQ(asked->size(), stopAt + 1) << "nothing is measured after the cancellation";
    }
}

// The offering check holds for every list that leaves the assembly, also one a stopped job cuts short:
// here each card's one place but the browsers' holds a user folder, so whichever builder the job is
// stopped after, only the browser card comes back.
TEST(ScenarioCards, AStoppedAssemblyOffersOnlyWhatMayBeOffered) {
    for (int stopAt = 0; stopAt < 8; ++stopAt) {
        HomeFixture home;
        XdgHomes xdg = XdgHomes::defaultsFor(home.home());
        for (const auto& entry : oneItemPerCard) {
            if (entry.location == &browserCache) {
                fill(home, *entry.location + "/blob", 3 * MiB);
                continue;
            }
            fill(home, *entry.location + "/Mine/letter", 3 * MiB);
            xdg.userFolders << home.path(*entry.location + "/Mine");
        }
        std::stop_source source;
        CancellationScope scope(source.get_token());
        auto asked = std::make_shared<QStringList>();
        const QString stopPath = home.path(*oneItemPerCard[stopAt].location);
        const QList<SafeCacheRuleCard> cards =
            scanScenarioCards(CardRoots(homeUrl(home), xdg), {}, stoppingAt(source, stopPath, asked));
        EXPECT_EQ(ids(cards), QStringList{"card-browsers"}) << stopPath.toStdString();
    }
}
