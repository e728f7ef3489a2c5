/*
 * Runs scanPackageAndAIItems over small home folders and checks the flat list of items it returns.
 * Items come from two sources: the children of ~/.cache, classified by folder name, and a table of
 * fixed locations elsewhere in the home. Both end up in one list, largest first, with ~/.cache
 * ahead of the table when sizes are equal. Tests that read items by index depend on this order and
 * choose their file sizes accordingly.
 */
#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/cards/PackageAndAICachesCard.h"

using namespace RuleTest;
using ExtendedRulesEngine::scanPackageAndAIItems;

namespace {
// Serves as both the safety label and the note of model weights found in ~/.cache, which is why
// the tests compare two fields with it.
const QString aiWeights = QStringLiteral("Local AI Model Weights (Manual Confirmation Required)");
}  // namespace

// Matching ignores case, but most names show the folder as it is spelled on disk: Torch-Hub stays
// Torch-Hub. The uv entry has a fixed text instead, so a folder called UV is still shown as
// ~/.cache/uv.
TEST(PackageAndAICaches, DotCacheChildrenAreClassifiedByTheirLowerCasedName) {
    const struct {
        const char* folder;
        QString name;
        bool selected;
        QString safety;
    } cases[] = {
        {"huggingface", QStringLiteral("Local AI Model Weights (~/.cache/huggingface)"), false, aiWeights},
        {"Torch-Hub", QStringLiteral("Local AI Model Weights (~/.cache/Torch-Hub)"), false, aiWeights},
        {"openai-whisper", QStringLiteral("Local AI Model Weights (~/.cache/openai-whisper)"), false, aiWeights},
        {"LMStudio", QStringLiteral("Local AI Model Weights (~/.cache/LMStudio)"), false, aiWeights},
        {"UV", QStringLiteral("Python uv Wheel & HTTP Cache (~/.cache/uv)"), true, QStringLiteral("Rebuildable Cache")},
        {"JetBrains", QStringLiteral("Developer Toolchain Cache (~/.cache/JetBrains)"), true,
         QStringLiteral("Rebuildable Cache")},
        {"pre-commit", QStringLiteral("Developer Toolchain Cache (~/.cache/pre-commit)"), true,
         QStringLiteral("Rebuildable Cache")},
    };
    HomeFixture home;
    for (const auto& c : cases) fill(home, QStringLiteral(".cache/") + c.folder + "/blob", 4 * MiB);
    const QList<CacheSubItem> items = scanPackageAndAIItems(homeUrl(home), {});
    // The count together with the lookup of each row proves that there are no extra items. Looking
    // up by path is needed because all folders have the same size, so an index would say little
    // about which one is meant.
    EXPECT_EQ(items.size(), std::size(cases));
    for (const auto& c : cases) {
        const auto item = itemAt(items, home, QStringLiteral(".cache/") + c.folder);
        ASSERT_TRUE(item.has_value()) << c.folder;
        EXPECT_EQ(item->name, c.name) << c.folder;
        EXPECT_EQ(item->isSelected, c.selected) << c.folder;
        EXPECT_EQ(item->isSafeDefault, c.selected) << c.folder;
        EXPECT_EQ(item->safetyLevel, c.safety) << c.folder;
        if (!c.selected) {
            EXPECT_EQ(item->note, aiWeights) << "the note repeats the safety label";
        }
    }
}

// Every folder here holds 8 MiB, well above the limit, so only its name can exclude it. uv-tools
// is left out although uv is accepted: beginning with a known tool's name is not enough.
TEST(PackageAndAICaches, OnlyKnownToolsAndModelWeightsOfDotCacheAreOfferedHere) {
    HomeFixture home;
    // Applications' caches belong to the per-app card, browsers' to the browser card.
    fill(home, QStringLiteral(".cache/uv-tools/blob"), 8 * MiB);
    fill(home, QStringLiteral(".cache/mozilla/firefox/p.default/cache2/blob"), 8 * MiB);
    fill(home, QStringLiteral(".cache/spotify/Storage/blob"), 8 * MiB);
    fill(home, QStringLiteral(".cache/pypoetry/virtualenvs/app/blob"), 8 * MiB);
    fill(home, QStringLiteral(".cache/go-build/00/blob"), 8 * MiB);
    EXPECT_EQ(relativePaths(scanPackageAndAIItems(homeUrl(home), {}), home), QStringList{".cache/go-build"});
}

// The Playwright folder is excluded whatever its case. The developer extras scan offers
// .cache/ms-playwright, so listing it here too would present the same folder twice. pip is the
// control that shows the scan did run.
TEST(PackageAndAICaches, HiddenChildrenAndPlaywrightBrowsersAreLeftOut) {
    HomeFixture home;
    fill(home, QStringLiteral(".cache/.cache-lock/blob"), 8 * MiB);
    fill(home, QStringLiteral(".cache/ms-playwright/chromium-1/chrome"), 8 * MiB);
    fill(home, QStringLiteral(".cache/MS-Playwright/chromium-1/chrome"), 8 * MiB);
    fill(home, QStringLiteral(".cache/pip/http/blob"), 8 * MiB);
    EXPECT_EQ(relativePaths(scanPackageAndAIItems(homeUrl(home), {}), home), QStringList{".cache/pip"});
}

// Both limits are exclusive. The same 3 MiB is too small for a child of ~/.cache but enough for a
// fixed rule, which shows that the two sources do not share a limit.
TEST(PackageAndAICaches, DotCacheAndFixedRulesHaveTheirOwnLimits) {
    const struct {
        const char* relative;
        qint64 bytes;
        bool kept;
    } cases[] = {
        {".cache/go-build/blob", 3 * MiB, false},          // ~/.cache keeps above 3 MiB
        {".cache/go-build/blob", 3 * MiB + 1, true},
        {".npm/_cacache/blob", 2 * MiB, false},            // fixed rules keep above 2 MiB
        {".npm/_cacache/blob", 3 * MiB, true},
        {".cargo/registry/cache/x/y/z/blob", 3 * MiB, true},
    };
    for (const auto& c : cases) {
        // go-build and .npm each occur twice with different sizes, so rows must not share a home.
        HomeFixture home;
        fill(home, QString::fromUtf8(c.relative), c.bytes);
        EXPECT_EQ(scanPackageAndAIItems(homeUrl(home), {}).size(), c.kept ? 1 : 0) << c.relative << " " << c.bytes;
    }
}

// Sizes fall from 9 to 6 MiB in the order of the expected list, which makes the indexes below
// reliable. Homebrew is the contrast: an ordinary download cache that is selected by default.
TEST(PackageAndAICaches, ModelWeightsAndSessionLogsAreFoundButNeverSelected) {
    HomeFixture home;  // no ~/.cache at all: the fixed rules still run
    fill(home, QStringLiteral(".ollama/models/blobs/sha256-1"), 9 * MiB);
    fill(home, QStringLiteral(".lmstudio/models/a/b.gguf"), 8 * MiB);
    fill(home, QStringLiteral(".codex/sessions/2024/01/log.jsonl"), 7 * MiB);
    fill(home, QStringLiteral("Library/Caches/Homebrew/downloads/pkg.tar.gz"), 6 * MiB);
    const QList<CacheSubItem> items = scanPackageAndAIItems(homeUrl(home), {});
    ASSERT_EQ(relativePaths(items, home),
              (QStringList{".ollama/models", ".lmstudio/models", ".codex/sessions", "Library/Caches/Homebrew"}));
    EXPECT_FALSE(items[0].isSelected);
    EXPECT_EQ(items[0].safetyLevel, aiWeights);
    EXPECT_EQ(items[0].verificationDetail,
              QStringLiteral("Local GGUF model blobs; unchecked by default — restore via `ollama pull`."));
    EXPECT_FALSE(items[1].isSelected);
    EXPECT_EQ(items[1].safetyLevel, aiWeights);
    EXPECT_FALSE(items[2].isSelected);
    // Session logs are unselected like the weights but carry their own label, since they are
    // records and not models.
    EXPECT_EQ(items[2].safetyLevel, QStringLiteral("Protected · Manual Check"));
    EXPECT_EQ(items[2].name, QStringLiteral("Codex Agent Session Archive (~/.codex/sessions)"));
    EXPECT_TRUE(items[3].isSelected);
    EXPECT_EQ(items[3].name, QStringLiteral("Homebrew Bottle & Formula Downloads"));
}

// The folders are created in a different order from the expected one: Cursor first and bazel last.
// The result therefore cannot simply reflect the order of creation.
TEST(PackageAndAICaches, EqualSizesPutDotCacheBeforeFixedRulesInTableOrder) {
    HomeFixture home;
    fill(home, QStringLiteral("Library/Application Support/Cursor/CachedData/x"), 4 * MiB);
    fill(home, QStringLiteral("Library/pnpm/store/v3/x"), 4 * MiB);
    fill(home, QStringLiteral(".gradle/caches/x"), 4 * MiB);
    fill(home, QStringLiteral(".cache/bazel/x"), 4 * MiB);
    EXPECT_EQ(relativePaths(scanPackageAndAIItems(homeUrl(home), {}), home),
              (QStringList{".cache/bazel", "Library/pnpm/store", ".gradle/caches",
                           "Library/Application Support/Cursor/CachedData"}));
}

TEST(PackageAndAICaches, TextsInEachLanguage) {
    HomeFixture home;
    fill(home, QStringLiteral(".cache/huggingface/hub/model.safetensors"), 4 * MiB);
    // The extra 4096 bytes make this the larger item and so put it at index 0. At equal sizes the
    // ~/.cache entry would come first and the indexes below would be swapped.
    fill(home, QStringLiteral(".cargo/git/db/repo/pack"), 4 * MiB + 4096);
    // Kept as separate values because the zh-Hant row derives its expected texts from them through
    // toTraditional instead of spelling them out.
    const QString hfSimplified = QStringLiteral("本地 AI 模型权重 (~/.cache/huggingface)");
    const QString noteSimplified = QStringLiteral("本地 AI 模型权重（需手动确认）");
    const struct {
        const char* language;
        QString cargoName;
        QString hfName;
        QString hfNote;
    } cases[] = {
        {"en", QStringLiteral("Rust Cargo Git Dependency DB"),
         QStringLiteral("Local AI Model Weights (~/.cache/huggingface)"), aiWeights},
        {"ja", QStringLiteral("Rust Cargo Git 依存関係データベース"),
         QStringLiteral("ローカル AI モデルの重み (~/.cache/huggingface)"),
         QStringLiteral("ローカル AI モデルの重み（手動確認が必要）")},
        {"zh-Hans", QStringLiteral("Rust Cargo Git 仓库裸库缓存"), hfSimplified, noteSimplified},
        {"zh-Hant", DefaultLocale::toTraditional(QStringLiteral("Rust Cargo Git 仓库裸库缓存")),
         DefaultLocale::toTraditional(hfSimplified), DefaultLocale::toTraditional(noteSimplified)},
    };
    for (const auto& c : cases) {
        // Set before the scan, as the names and notes are chosen while the items are built.
        LanguageScope scope(c.language);
        const QList<CacheSubItem> items = scanPackageAndAIItems(homeUrl(home), {});
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0].name, c.cargoName) << c.language;
        EXPECT_EQ(items[1].name, c.hfName) << c.language;
        EXPECT_EQ(items[1].note, c.hfNote) << c.language;
        EXPECT_EQ(items[1].safetyLevel, c.hfNote) << c.language;
        // This text stays in English in all four languages.
        EXPECT_EQ(items[1].lastModifiedText, QStringLiteral("Safe to rebuild anytime")) << c.language;
    }
}
