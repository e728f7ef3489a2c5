/*
 * Pins the shared conventions that turn a folder on disk into an item on a card: the size limit,
 * the building of items, the choice of language, the sort by size, table-driven rules, the
 * matching of running applications and the making of a card. Tests that measure sizes write files
 * into their own HomeFixture and check what the helpers keep. Texts are picked while an item or
 * card is being built, so a LanguageScope has to be open before that call. A PreviewRecorder tells
 * which paths a preview was asked for.
 */
#include <gtest/gtest.h>

#include "Ids.h"
#include "RuleTestSupport.h"
#include "core/measure/DirectoryMeasure.h"
#include "core/text/DefaultLocale.h"
#include "platform/Cancellation.h"
#include "rules/conventions/CardFace.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/RunningChecks.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

using namespace RuleTest;

namespace {

// The third text is the safety label, so English items built from this sample are expected to read
// "Rebuildable Cache" in safetyLevel.
const SubItemTexts sampleTexts{BiText(QStringLiteral("Name"), QStringLiteral("名称")),
                               BiText(QStringLiteral("Note"), QStringLiteral("说明")),
                               SafetyVocabulary::rebuildable,
                               BiText(QStringLiteral("Check"), QStringLiteral("默认缓存"))};

}  // namespace

// The limit is in MiB and the comparison is strict: with keepAboveMiB 3, exactly 3 * MiB is
// dropped and one byte more is kept. A limit of 0 still drops what measures nothing.
TEST(RuleThreshold, KeepsOnlyWhatIsStrictlyAboveTheLimit) {
    struct Case {
        const char* what;
        qint64 bytes;  // -1: nothing at the location
        int keepAboveMiB;
        bool kept;
    };
    const Case cases[] = {
        {"exactly the limit", 3 * MiB, 3, false},
        {"one byte more (a block more on disk)", 3 * MiB + 1, 3, true},
        {"well below", 1 * MiB, 2, false},
        {"missing location", -1, 0, false},
        {"empty file under a zero limit", 0, 0, false},
        {"one byte under a zero limit", 1, 0, true},
    };
    for (const Case& c : cases) {
        HomeFixture home;
        const QString path = home.path(QStringLiteral("Library/Caches/candidate/data.bin"));
        // For -1 nothing is written, so the candidate folder itself is missing; for 0 the file is
        // still written, but empty. Both must be dropped, from different states of the disk.
        if (c.bytes >= 0) fill(home, QStringLiteral("Library/Caches/candidate/data.bin"), c.bytes);
        const auto size = keptSize(QUrl::fromLocalFile(home.path(QStringLiteral("Library/Caches/candidate"))), 4,
                                   c.keepAboveMiB);
        EXPECT_EQ(size.has_value(), c.kept) << c.what;
        if (size) {
            // The size handed back is the space allocated on disk, not the file length, which
            // matters for the one-byte file.
            EXPECT_EQ(*size, HomeFixture::allocatedSize(path)) << c.what;
        }
    }
}

TEST(RuleThreshold, PreviewIsAskedOnlyForKeptCandidates) {
    HomeFixture home;
    fill(home, QStringLiteral("big/a.bin"), 2 * MiB);
    fill(home, QStringLiteral("small/a.bin"), 4096);
    PreviewRecorder preview;
    QList<CacheSubItem> items;
    EXPECT_TRUE(appendIfKept(items, home.path(QStringLiteral("big")), 3, 1, sampleTexts, true, preview.builder()));
    EXPECT_FALSE(appendIfKept(items, home.path(QStringLiteral("small")), 3, 1, sampleTexts, true, preview.builder()));
    EXPECT_FALSE(appendIfKept(items, home.path(QStringLiteral("missing")), 3, 0, sampleTexts, true, preview.builder()));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(*preview.asked, QStringList{home.path(QStringLiteral("big"))});
    EXPECT_EQ(items[0].contentPreview, QStringList{QStringLiteral("preview of big")});
}

TEST(RuleThreshold, CandidatesMeasuredSideBySideGiveTheOneByOneItems) {
    // Overlapping candidates (a folder and folders inside it), a hard link shared by two of them, a
    // plain file, a link, a missing and a too small one, under several depths and limits.
    HomeFixture home;
    fill(home, QStringLiteral("Library/Caches/app/a/deep/1.bin"), 3 * MiB);
    fill(home, QStringLiteral("Library/Caches/app/a/2.bin"), 2 * MiB + 1);
    fill(home, QStringLiteral("Library/Caches/app/b/3.bin"), 5 * MiB);
    fill(home, QStringLiteral("Library/Caches/app/small.bin"), 4096);
    fill(home, QStringLiteral("Library/Caches/plain.cache"), 4 * MiB);
    // Fourteen files of 200,000 to 2,800,000 bytes, 21,000,000 in all, one per folder. They lie on
    // level 2 below many, so that row (depth 4) sees them, while the Library/Caches row (depth 2)
    // stops one level short of them.
    for (int i = 0; i < 14; ++i) fill(home, QStringLiteral("Library/Caches/many/f%1/x.bin").arg(i), (i + 1) * 200'000);
    home.hardLink(QStringLiteral("Library/Caches/app/b/3.bin"), QStringLiteral("Library/Caches/app/a/linked.bin"));
    home.symlink(home.path(QStringLiteral("Library/Caches/app")), QStringLiteral("Library/Caches/link"));
    const struct {
        const char* relative;
        int depth;
        int keepAboveMiB;
    } table[] = {
        {"Library/Caches/app", 7, 2},   {"Library/Caches/app/a", 7, 2},   {"Library/Caches/app/a", 1, 2},
        {"Library/Caches/app/b", 2, 1}, {"Library/Caches/app/a/deep", 3, 2}, {"Library/Caches/plain.cache", 6, 2},
        {"Library/Caches/link", 6, 0},  {"Library/Caches/missing", 6, 0}, {"Library/Caches/app/small.bin", 1, 0},
        {"Library/Caches/many", 4, 1},  {"Library/Caches", 2, 2},         {"Library", 3, 20},
    };
    const PreviewBuilder preview = DirectoryMeasure::buildTopContentPreview;
    QList<CacheSubItem> oneByOne;
    QList<CandidateLocation> candidates;
    // Both lists are filled from the same row in the same order, which lets the results be
    // compared position by position.
    for (const auto& row : table) {
        const QString path = home.path(QString::fromUtf8(row.relative));
        appendIfKept(oneByOne, path, row.depth, row.keepAboveMiB, sampleTexts, row.depth % 2 == 0, preview);
        candidates.append({path, row.depth, row.keepAboveMiB, sampleTexts, row.depth % 2 == 0});
    }
    // Of twelve rows nine remain: the link, the missing path and Library drop out. Library is
    // measured three levels down, where plain.cache and small.bin make about 4 MiB against a limit
    // of 20. Stopping here keeps two empty lists from counting as equal below.
    ASSERT_EQ(oneByOne.size(), 9) << "the fixture keeps most candidates";

    QList<CacheSubItem> sideBySide;
    EXPECT_EQ(appendEachKept(sideBySide, candidates, preview), oneByOne.size());
    EXPECT_EQ(sideBySide, oneByOne);

    PreviewRecorder recorder;
    QList<CacheSubItem> recorded;
    appendEachKept(recorded, candidates, recorder.builder());
    QStringList keptPaths;
    for (const CacheSubItem& item : oneByOne) keptPaths.append(item.url.toLocalFile());
    QStringList asked = *recorder.asked;
    // Sorted on both sides, so the order in which previews are asked for does not matter.
    // Library/Caches/app/a is kept under depth 7 and under depth 1, so it appears twice in each
    // list.
    asked.sort();
    keptPaths.sort();
    EXPECT_EQ(asked, keptPaths) << "one preview per kept candidate";
}

TEST(RuleThreshold, CandidatesOfACancelledJobAreNeitherKeptNorPreviewed) {
    HomeFixture home;
    fill(home, QStringLiteral("one/a.bin"), 2 * MiB);
    fill(home, QStringLiteral("two.bin"), 2 * MiB);
    std::stop_source source;
    // Both candidates hold 2 MiB against a limit of 1, so they would be kept otherwise. Requesting
    // the stop before the call makes the outcome independent of timing, and the scope must stay
    // open while appendEachKept runs.
    source.request_stop();
    CancellationScope scope(source.get_token());
    PreviewRecorder recorder;
    QList<CacheSubItem> items;
    EXPECT_EQ(appendEachKept(items,
                             {{home.path(QStringLiteral("one")), 3, 1, sampleTexts, true},
                              {home.path(QStringLiteral("two.bin")), 3, 1, sampleTexts, true}},
                             recorder.builder()),
              0);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(recorder.asked->isEmpty());
}

TEST(SubItemMaker, FillsEveryFieldTheSameWayInEveryLanguage) {
    // The trailing slash shows whether the path gets rewritten: cleaning it would drop the slash,
    // and the id must be the path just as it came in.
    const QUrl location = QUrl::fromLocalFile(QStringLiteral("/home/u/Library/Caches/Some Thing/"));
    for (const char* language : {"en", "zh-Hans", "zh-Hant", "ja"}) {
        LanguageScope scope(language);
        for (const bool defaultOn : {true, false}) {
            const CacheSubItem item = makeSubItem(location, 42, sampleTexts, defaultOn, QStringList{"line"});
            EXPECT_EQ(item.id, QStringLiteral("/home/u/Library/Caches/Some Thing/")) << "kept as formed, not standardised";
            EXPECT_EQ(item.url, location);
            EXPECT_EQ(item.sizeBytes, 42);
            EXPECT_EQ(item.lastModifiedText, QStringLiteral("Safe to rebuild anytime")) << language;
            EXPECT_EQ(item.contentPreview, QStringList{"line"});
            EXPECT_EQ(item.isSafeDefault, defaultOn);
            EXPECT_EQ(item.isSelected, defaultOn);
            EXPECT_FALSE(item.isReadOnlyGuidance);
            EXPECT_FALSE(item.copyableCommand.has_value());
        }
    }
}

TEST(SubItemMaker, PicksTextsInTheActiveLanguage) {
    struct Case {
        const char* language;
        QString name;
        QString safety;
    };
    // Japanese shows two sources at once: the name has no Japanese text and falls back to English,
    // while the safety label brings its own. The Traditional Chinese values are computed with
    // toTraditional, so this table checks where a text comes from rather than how words convert.
    const Case cases[] = {
        {"en", QStringLiteral("Name"), QStringLiteral("Rebuildable Cache")},
        {"ja", QStringLiteral("Name"), QStringLiteral("再構築可能なキャッシュ")},
        {"zh-Hans", QStringLiteral("名称"), QStringLiteral("可安全重建缓存")},
        {"zh-Hant", DefaultLocale::toTraditional(QStringLiteral("名称")),
         DefaultLocale::toTraditional(QStringLiteral("可安全重建缓存"))},
    };
    for (const Case& c : cases) {
        LanguageScope scope(c.language);
        const CacheSubItem item = makeSubItem(QUrl::fromLocalFile("/x"), 1, sampleTexts, true, QStringList{});
        EXPECT_EQ(item.name, c.name) << c.language;
        EXPECT_EQ(item.safetyLevel, c.safety) << c.language;
    }
}

TEST(RuleText, CompositesAreAssembledBeforeThePick) {
    // A folder name with Chinese in it is converted along with the rest in Traditional Chinese.
    const RuleText prefix{"Cache (", "缓存 ("};
    // around puts the name behind the prefix and closes the bracket itself. Traditional Chinese
    // converts the whole Chinese string, folder name included; Japanese takes the English string
    // and leaves the name as it is.
    const BiText composite = BiText::around(prefix, QStringLiteral("软件"));
    {
        LanguageScope scope("zh-Hant");
        EXPECT_EQ(pick(composite), QStringLiteral("快取 (軟體)"));
    }
    {
        LanguageScope scope("ja");
        EXPECT_EQ(pick(composite), QStringLiteral("Cache (软件)"));
    }
}

TEST(RuleText, OwnTraditionalAndJapaneseTextsWinOverFallbacks) {
    // The four texts are English, Simplified, Traditional and Japanese. Converting 标题 would give
    // 標題, so the longer 標題自有 proves that the rule's own text was used.
    const RuleText full{"Title", "标题", "標題自有", "タイトル"};
    const RuleText pair{"Title", "缓存"};
    const struct {
        const char* language;
        const RuleText& text;
        QString expected;
    } cases[] = {
        {"ja", full, QStringLiteral("タイトル")},     {"zh-Hant", full, QStringLiteral("標題自有")},
        {"zh-Hans", full, QStringLiteral("标题")},    {"en", full, QStringLiteral("Title")},
        {"ja", pair, QStringLiteral("Title")},        {"zh-Hant", pair, QStringLiteral("快取")},
    };
    for (const auto& c : cases) {
        LanguageScope scope(c.language);
        EXPECT_EQ(pick(c.text), c.expected) << c.language;
    }
}

TEST(SafetyVocabulary, SharedLabelsUseTheMiddleDotWithBlanks) {
    for (const RuleText& text : {SafetyVocabulary::protectedManualCheck, SafetyVocabulary::activeAppQuitFirst}) {
        EXPECT_TRUE(QString::fromUtf8(text.en).contains(QStringLiteral(" \u00B7 "))) << text.en;
        EXPECT_TRUE(QString::fromUtf8(text.zhHans).contains(QStringLiteral(" \u00B7 "))) << text.zhHans;
    }
}

TEST(StableSortBySizeDesc, LargestFirstAndEqualSizesKeepBuildOrder) {
    QList<CacheSubItem> items;
    // Sizes are passed in directly, so no files are needed. The two 9s must come out as /b, /e and
    // the three 5s as /a, /c, /f; an unstable sort could shuffle them.
    const std::pair<const char*, qint64> built[] = {{"/a", 5}, {"/b", 9}, {"/c", 5}, {"/d", 1}, {"/e", 9}, {"/f", 5}};
    for (const auto& [path, size] : built) {
        items.append(makeSubItem(QUrl::fromLocalFile(path), size, sampleTexts, true, QStringList{}));
    }
    stableSortBySizeDesc(items);
    EXPECT_EQ(ids(items), (QStringList{"/b", "/e", "/a", "/c", "/f", "/d"}));
}

TEST(FixedRules, FollowTheTableOrderAndEachRowsOwnDepthAndLimit) {
    // Each row gives the folder name below the base, the depth, the limit in MiB and whether the
    // item starts ticked, then its texts. The folders deep and second have the same layout on
    // disk, with the file one folder down: depth 1 misses it, depth 2 finds it.
    static constexpr FixedRule rules[] = {
        {"first", 1, 1, true, {"First", "一"}, {"n", "n"}, SafetyVocabulary::sessionSafe, {"v", "v"}},
        {"deep", 1, 1, true, {"Deep", "深"}, {"n", "n"}, SafetyVocabulary::sessionSafe, {"v", "v"}},
        {"second", 2, 0, false, {"Second", "二"}, {"n", "n"}, SafetyVocabulary::protectedManualCheck, {"v", "v"}},
    };
    HomeFixture home;
    fill(home, QStringLiteral("base/first/x.bin"), 2 * MiB);
    fill(home, QStringLiteral("base/deep/sub/x.bin"), 2 * MiB);  // below depth 1: measures 0
    fill(home, QStringLiteral("base/second/sub/x.bin"), 2 * MiB);
    QList<CacheSubItem> items;
    appendFixedRules(items, home.path(QStringLiteral("base")), rules, {});
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, QStringLiteral("First"));
    EXPECT_TRUE(items[0].isSelected);
    EXPECT_EQ(items[1].name, QStringLiteral("Second"));
    EXPECT_FALSE(items[1].isSelected);
    EXPECT_EQ(items[1].safetyLevel, QStringLiteral("Protected · Manual Check"));
    EXPECT_TRUE(items[1].contentPreview.isEmpty()) << "no preview function, no lines";
}

TEST(RunningChecks, MatchExactIdentifiersAndLowerCasedNames) {
    RunningAppGuard::RunningAppsSnapshot running;
    // The snapshot carries an identifier both as written and in lower case, which is why
    // COM.EXAMPLE.MUSIC can match once lowered. com.example.music.helper cannot, because the whole
    // name must be equal, not a part of it.
    running.bundleIDs = {"com.Example.Music", "com.example.music"};
    running.appNamesLower = {"music box"};
    const struct {
        const char* folder;
        bool running;
    } folders[] = {
        {"com.Example.Music", true},      {"COM.EXAMPLE.MUSIC", true}, {"com.example.music.helper", false},
        {"Music Box", true},              {"music box", true},         {"Music", false},
    };
    for (const auto& c : folders) {
        EXPECT_EQ(RunningChecks::folderNamesRunningApp(running, QString::fromUtf8(c.folder)), c.running) << c.folder;
    }
    EXPECT_TRUE(RunningChecks::isAnyRunning(running, {"com.other"}, {"music box"}));
    EXPECT_TRUE(RunningChecks::isAnyRunning(running, {"com.example.music"}, {}));
    // isAnyRunning compares its arguments as they are: com.Example.music equals neither stored
    // form, and music is just a part of music box. Callers have to pass one of the stored
    // spellings.
    EXPECT_FALSE(RunningChecks::isAnyRunning(running, {"com.Example.music"}, {"music"}));
    EXPECT_FALSE(RunningChecks::isAnyRunning({}, {"com.example.music"}, {"music box"}));
}

TEST(CardFace, MakesNoEmptyCardAndPicksItsTexts) {
    // The title has a Japanese text and the subtitle has not, so the one card below shows both the
    // own text and the English fallback.
    static constexpr CardFace face{"card-sample", CleanCategoryFilter::aiAndDev,
                                   {"Title", "标题", "標題", "タイトル"},
                                   {"Subtitle", "副标题"},
                                   "hammer.fill", "#0369A1", "#38BDF8",
                                   {"Promise", "承诺"}};
    EXPECT_FALSE(makeCard(face, {}).has_value());

    LanguageScope scope("ja");
    QList<CacheSubItem> items{makeSubItem(QUrl::fromLocalFile("/x"), 7, sampleTexts, true, QStringList{})};
    const std::optional<SafeCacheRuleCard> card = makeCard(face, items);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->id, QStringLiteral("card-sample"));
    EXPECT_EQ(card->category, CleanCategoryFilter::aiAndDev);
    EXPECT_EQ(card->title, QStringLiteral("タイトル"));
    EXPECT_EQ(card->subtitle, QStringLiteral("Subtitle"));
    EXPECT_EQ(card->symbolName, QStringLiteral("hammer.fill"));
    EXPECT_EQ(card->accentHex, QStringLiteral("#0369A1"));
    EXPECT_EQ(card->secondaryHex, QStringLiteral("#38BDF8"));
    EXPECT_EQ(card->protectionPromise, QStringLiteral("Promise"));
    EXPECT_EQ(card->subItems, items);
    EXPECT_FALSE(card->isExpanded);
}
