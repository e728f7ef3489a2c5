#include <gtest/gtest.h>

#include "core/models/SafeCacheRuleCard.h"

#include <QSet>

namespace {

CacheSubItem subItem(const QString& path, qint64 size, bool safe, bool guidance) {
    return CacheSubItem(QStringLiteral("Item"), QStringLiteral("note"), QUrl::fromLocalFile(path), size,
                        QStringLiteral("Safe"), QStringLiteral("detail"), QStringLiteral("today"),
                        {QStringLiteral("a (1 KB)")}, safe, guidance);
}

SafeCacheRuleCard card(QList<CacheSubItem> items) {
    return SafeCacheRuleCard{QStringLiteral("card-test"), CleanCategoryFilter::browserOffice, QStringLiteral("T"),
                             QStringLiteral("S"), QStringLiteral("globe"), QStringLiteral("#8B5CF6"),
                             QStringLiteral("#7C3AED"), QStringLiteral("promise"), std::move(items)};
}

}  // namespace

TEST(CacheSubItem, ConstructorDerivesSelectionFromSafetyAndGuidance) {
    struct Case {
        bool safe, guidance, expected;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                         Case{false, true, false}}) {
        const CacheSubItem item = subItem(QStringLiteral("/h/x"), 1, c.safe, c.guidance);
        EXPECT_EQ(item.isSafeDefault, c.expected) << c.safe << c.guidance;
        EXPECT_EQ(item.isSelected, c.expected) << c.safe << c.guidance;
        EXPECT_EQ(item.isReadOnlyGuidance, c.guidance);
    }
}

TEST(CacheSubItem, IdIsTheUrlPathAsGiven) {
    const CacheSubItem item(QStringLiteral("n"), {}, QUrl(QStringLiteral("file:///h/Library/./Caches/a%20b/")), 0,
                            {}, {}, {}, {}, true, false, QStringLiteral("brew cleanup"));
    EXPECT_EQ(item.id, QStringLiteral("/h/Library/./Caches/a b/"));
    EXPECT_EQ(item.copyableCommand, QStringLiteral("brew cleanup"));
}

TEST(CacheSubItem, EqualityAndHashCoverSelection) {
    CacheSubItem a = subItem(QStringLiteral("/h/x"), 10, true, false);
    CacheSubItem b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.isSelected = false;
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a), qHash(b));

    CacheSubItem c = a;
    c.copyableCommand = QString();  // present but empty differs from absent
    EXPECT_NE(a, c);
    EXPECT_NE(qHash(a), qHash(c));
    EXPECT_EQ(QSet<CacheSubItem>({a, a, b}).size(), 2);
}

TEST(SafeCacheRuleCard, Totals) {
    struct Case {
        const char* what;
        QList<CacheSubItem> items;
        qint64 selected, scanned, informational, display;
        bool all, partial;
    };
    const Case cases[] = {
        {"no sub-items", {}, 0, 0, 0, 0, false, false},
        {"only guidance",
         {subItem("/g1", 300, true, true), subItem("/g2", 200, false, true)},
         0, 0, 500, 500, false, false},
        {"all actionable selected",
         {subItem("/a", 100, true, false), subItem("/b", 50, true, false), subItem("/g", 7, true, true)},
         150, 150, 7, 150, true, true},
        {"one of two selected",
         {subItem("/a", 100, false, false), subItem("/b", 40, true, false)},
         40, 140, 0, 40, false, true},
        {"none selected shows scanned",
         {subItem("/a", 100, false, false), subItem("/g", 900, false, true)},
         0, 100, 900, 100, false, false},
        {"selected items of zero bytes fall back to scanned",
         {subItem("/a", 0, true, false), subItem("/b", 30, false, false)},
         0, 30, 0, 30, false, true},
    };
    for (const Case& c : cases) {
        const SafeCacheRuleCard rc = card(c.items);
        EXPECT_EQ(rc.selectedBytes(), c.selected) << c.what;
        EXPECT_EQ(rc.totalScannedBytes(), c.scanned) << c.what;
        EXPECT_EQ(rc.informationalBytes(), c.informational) << c.what;
        EXPECT_EQ(rc.displayCardBytes(), c.display) << c.what;
        EXPECT_EQ(rc.isAllSelected(), c.all) << c.what;
        EXPECT_EQ(rc.isPartiallySelected(), c.partial) << c.what;
    }
}

TEST(SafeCacheRuleCard, GuidanceSelectedByHandNeverCounts) {
    SafeCacheRuleCard rc = card({subItem("/a", 100, false, false), subItem("/g", 900, false, true)});
    rc.subItems[1].isSelected = true;
    EXPECT_EQ(rc.selectedBytes(), 0);
    EXPECT_FALSE(rc.isPartiallySelected());
}

TEST(SafeCacheRuleCard, ExpansionDefaultsToCollapsedAndTotalsFollowChanges) {
    SafeCacheRuleCard rc = card({subItem("/a", 100, true, false), subItem("/b", 40, true, false)});
    EXPECT_FALSE(rc.isExpanded);
    const SafeCacheRuleCard before = rc;
    rc.subItems[0].isSelected = false;
    EXPECT_EQ(rc.selectedBytes(), 40);
    EXPECT_NE(rc, before);
    rc.subItems.removeFirst();
    EXPECT_TRUE(rc.isAllSelected());
    EXPECT_EQ(rc.totalScannedBytes(), 40);
}
