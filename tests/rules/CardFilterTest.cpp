#include <gtest/gtest.h>

#include "Ids.h"
#include "RuleTestSupport.h"
#include "rules/conventions/CardFilter.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

CacheSubItem itemAtPath(const char* path) {
    const SubItemTexts texts{BiText(QStringLiteral("n"), QStringLiteral("n")), BiText(QStringLiteral("n"), QStringLiteral("n")),
                             SafetyVocabulary::rebuildable, BiText(QStringLiteral("v"), QStringLiteral("v"))};
    return makeSubItem(QUrl::fromLocalFile(QString::fromUtf8(path)), 1000, texts, true, QStringList{});
}

SafeCacheRuleCard cardWith(const char* id, std::initializer_list<const char*> paths) {
    SafeCacheRuleCard card;
    card.id = QString::fromUtf8(id);
    card.title = QStringLiteral("title of ") + card.id;
    card.isExpanded = true;  // left as built
    for (const char* path : paths) card.subItems.append(itemAtPath(path));
    return card;
}

}  // namespace

TEST(CardFilter, RemovesCleanedAndIgnoredItemsAndDropsEmptiedCards) {
    const QList<SafeCacheRuleCard> built{
        cardWith("card-a", {"/h/Library/Caches/A", "/h/Library/Caches/B", "/h/Downloads2/cache"}),
        cardWith("card-b", {"/h/Downloads/cache"}),
        cardWith("card-c", {"/h/.npm"}),
        cardWith("card-d", {"/h/.cache/uv"}),
    };
    const QSet<QString> cleaned{QStringLiteral("/h/Library/Caches/A"), QStringLiteral("/h/.npm")};
    const QSet<QString> ignored{QStringLiteral("/h/Downloads")};
    const QList<SafeCacheRuleCard> kept = withoutCleanedOrIgnored(built, cleaned, ignored);

    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].id, QStringLiteral("card-a"));
    EXPECT_EQ(ids(kept[0].subItems), (QStringList{"/h/Library/Caches/B", "/h/Downloads2/cache"}))
        << "an ignored folder covers what lies below it, on a \"/\" boundary only";
    EXPECT_EQ(kept[0].title, built[0].title);
    EXPECT_TRUE(kept[0].isExpanded);
    EXPECT_EQ(kept[1], built[3]);
}

TEST(CardFilter, NothingToLeaveOutKeepsEveryCardAsBuilt) {
    const QList<SafeCacheRuleCard> built{cardWith("card-a", {"/h/x"}), cardWith("card-b", {"/h/y", "/h/z"})};
    EXPECT_EQ(withoutCleanedOrIgnored(built, {}, {}), built);
}

// Cleaning a place takes everything in it: a place that holds something on the safety list is not offered
// either, or the clean would take what the user asked to keep.
TEST(CardFilter, AnItemHoldingAnIgnoredPlaceIsLeftOut) {
    const QList<SafeCacheRuleCard> built{
        cardWith("card-a", {"/h/.cache/huggingface/hub", "/h/.cache/huggingface/hub2", "/h/.cache/pip"}),
        cardWith("card-b", {"/h/.cache/uv"}),
    };
    const struct {
        const char* what;
        QSet<QString> ignored;
        QStringList kept;  // ids of every item left, card by card
    } cases[] = {
        {"a folder deep inside one item", {"/h/.cache/huggingface/hub/models--keep/snapshots"},
         {"/h/.cache/huggingface/hub2", "/h/.cache/pip", "/h/.cache/uv"}},
        {"written with a trailing slash", {"/h/.cache/pip/wheels/keep/"},
         {"/h/.cache/huggingface/hub", "/h/.cache/huggingface/hub2", "/h/.cache/uv"}},
        {"a name that only begins like an item", {"/h/.cache/huggingface/hub2x/a", "/h/.cache/uvx"},
         {"/h/.cache/huggingface/hub", "/h/.cache/huggingface/hub2", "/h/.cache/pip", "/h/.cache/uv"}},
        {"the only item of a card", {"/h/.cache/uv/archive-v0"},
         {"/h/.cache/huggingface/hub", "/h/.cache/huggingface/hub2", "/h/.cache/pip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList kept;
        for (const SafeCacheRuleCard& card : withoutCleanedOrIgnored(built, {}, c.ignored)) kept += ids(card.subItems);
        EXPECT_EQ(kept, c.kept);
    }
}
