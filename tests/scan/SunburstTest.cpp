/*
 * Tests how scan results become the slices of a sunburst chart, in two steps. Sunburst::entries
 * reduces cards, project folders, duplicates and large files to entries with a size and colour;
 * Sunburst::slices turns entries into fractions of the total and folds small ones together. Each
 * step is tested with hand-made input, so a failure points to one of them.
 */
#include <gtest/gtest.h>

#include "Ids.h"
#include "scan/survey/Sunburst.h"

#include <QStringList>

namespace {

// The id doubles as the label, and every entry has a URL, so a slice without one can only be the
// folded one.
Sunburst::Entry entry(const char* id, qint64 bytes) {
    return {QString::fromLatin1(id), QString::fromLatin1(id), bytes, QStringLiteral("#000000"),
            QUrl::fromLocalFile(QStringLiteral("/x"))};
}

CacheSubItem subItem(const char* path, qint64 size, bool selected, bool guidance = false) {
    return CacheSubItem(QStringLiteral("n"), {}, QUrl::fromLocalFile(QString::fromLatin1(path)), size, {}, {}, {}, {},
                        selected, guidance);
}

}  // namespace

TEST(Sunburst, SmallSharesFoldIntoOther) {
    // The total is 1000, so b has 2 percent and c has 1 percent. Both are below the 3 percent
    // limit and merge into one slice of 30 bytes, which has no URL because it stands for several
    // places.
    const auto slices = Sunburst::slices({entry("a", 970), entry("b", 20), entry("c", 10)});
    ASSERT_EQ(ids(slices), (QStringList{"a", "sunburst-other"}));
    EXPECT_DOUBLE_EQ(slices[0].fraction, 0.97);
    EXPECT_EQ(slices[1].sizeBytes, 30);
    EXPECT_DOUBLE_EQ(slices[1].fraction, 0.03);
    EXPECT_EQ(slices[1].label, QStringLiteral("Other (<3%)"));
    EXPECT_EQ(slices[1].colorHex, QStringLiteral("#64748B"));
    EXPECT_FALSE(slices[1].url);
    EXPECT_EQ(slices[0].detail, QStringLiteral("0 KB"));  // under a kilobyte
}

TEST(Sunburst, FoldingNeedsThreeEntriesCountingEmptyOnes) {
    struct Case {
        const char* what;
        QList<Sunburst::Entry> entries;
        QStringList slices;
    };
    // With two entries even a 1 percent share stays separate. Adding an empty third entry switches
    // folding on, though it yields no slice of its own. Input order is kept, so small comes before
    // big, and the folded slice goes last.
    const Case cases[] = {
        {"two entries never fold", {entry("a", 990), entry("b", 10)}, {"a", "b"}},
        {"an empty entry counts", {entry("a", 990), entry("zero", 0), entry("b", 10)}, {"a", "sunburst-other"}},
        {"all empty", {entry("a", 0), entry("b", 0), entry("c", 0)}, {}},
        {"not sorted", {entry("small", 400), entry("big", 600), entry("tiny", 1)}, {"small", "big", "sunburst-other"}},
        {"a single byte", {entry("a", 1)}, {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(Sunburst::slices(c.entries)), c.slices) << c.what;

    // Below two bytes in total the denominator is one.
    const auto one = Sunburst::slices({entry("a", 1)});
    EXPECT_DOUBLE_EQ(one[0].fraction, 1.0);
}

TEST(Sunburst, EntriesFromCardsBloatDuplicatesAndLargeFiles) {
    SafeCacheRuleCard selected;
    selected.id = QStringLiteral("card-a");
    selected.title = QStringLiteral("A");
    selected.accentHex = QStringLiteral("#111111");
    // Only the selected 100 bytes count for this card; the unselected 50 are left out.
    selected.subItems = {subItem("/h/a1", 100, true), subItem("/h/a2", 50, false)};
    SafeCacheRuleCard guidanceOnly;
    guidanceOnly.id = QStringLiteral("card-g");
    // Guidance entries cannot rely on being selected, so their 70 bytes count anyway. Without that
    // the card would show as empty.
    guidanceOnly.subItems = {subItem("/h/g", 70, false, true)};
    SafeCacheRuleCard empty;
    empty.id = QStringLiteral("card-e");

    ProjectBloatItem bloat1, bloat2;
    bloat1.url = QUrl::fromLocalFile(QStringLiteral("/h/p/node_modules"));
    bloat1.sizeBytes = 30;
    // This item has a size but no URL. The two add up to 50, and the shared entry takes the URL of
    // the first.
    bloat2.sizeBytes = 20;

    DuplicateFileMember kept, copy;
    kept.url = QUrl::fromLocalFile(QStringLiteral("/h/kept"));
    kept.isLockedOriginal = true;
    kept.sizeBytes = copy.sizeBytes = 40;
    // Only the copy marked for deletion counts, so the group gives 40 bytes and not 80, while the
    // URL is that of the kept file.
    copy.isSelectedForDelete = true;
    DuplicateFileGroup group;
    group.members = {kept, copy};

    LargeFileItem large;
    large.url = QUrl::fromLocalFile(QStringLiteral("/h/large.iso"));
    large.sizeBytes = 25;

    const auto entries = Sunburst::entries({selected, guidanceOnly, empty}, {bloat1, bloat2}, {group}, {large});
    // A card without contents still gives an entry of size 0 and no URL, unlike the three combined
    // entries, which are omitted when they come to nothing.
    const QList<Sunburst::Entry> expected = {
        {"card-a", "A", 100, "#111111", QUrl::fromLocalFile("/h/a1")},
        {"card-g", {}, 70, {}, QUrl::fromLocalFile("/h/g")},
        {"card-e", {}, 0, {}, std::nullopt},
        {"sunburst-bloat", "Idle Project Artifacts", 50, "#8B5CF6", QUrl::fromLocalFile("/h/p/node_modules")},
        {"sunburst-dups", "Exact Duplicates", 40, "#EC4899", QUrl::fromLocalFile("/h/kept")},
        {"sunburst-large", "Large Files (>=25 MB)", 25, "#F59E0B", QUrl::fromLocalFile("/h/large.iso")},
    };
    EXPECT_EQ(entries, expected);

    // Nothing to show: no bloat, duplicate or large-file entries at all.
    EXPECT_TRUE(Sunburst::entries({}, {ProjectBloatItem{}}, {DuplicateFileGroup{}}, {LargeFileItem{}}).isEmpty());
}
