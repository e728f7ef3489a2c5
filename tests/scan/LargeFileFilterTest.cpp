/*
 * Checks how LargeFileFilter::filterLargeFiles drops large files already covered by a duplicate
 * group, a cache card or a project folder, then orders and caps what remains. The helper uses the
 * path as the id, so both tests can compare results as plain paths in order.
 */
#include <gtest/gtest.h>

#include "Ids.h"
#include "scan/survey/LargeFileFilter.h"

#include <QStringList>

namespace {

LargeFileItem largeFile(const QString& path, qint64 size) {
    LargeFileItem item;
    item.id = path;
    item.url = QUrl::fromLocalFile(path);
    item.sizeBytes = size;
    return item;
}

}  // namespace

TEST(LargeFileFilter, DropsWhatIsListedElsewhere) {
    DuplicateFileGroup group;
    DuplicateFileMember copy;
    copy.url = QUrl::fromLocalFile(QStringLiteral("/h/Movies/dup.mov"));
    group.members = {copy};

    SafeCacheRuleCard card;
    // The last two flags are selected and guidance: both kinds of entry cover what lies under
    // them. The guide URL ends in a slash, which must not stop guide/x.bin from matching.
    card.subItems = {CacheSubItem(QStringLiteral("n"), {}, QUrl::fromLocalFile(QStringLiteral("/h/Documents/cache")), 1,
                                  {}, {}, {}, {}, true, false),
                     CacheSubItem(QStringLiteral("g"), {}, QUrl::fromLocalFile(QStringLiteral("/h/Documents/guide/")), 1,
                                  {}, {}, {}, {}, false, true)};
    ProjectBloatItem bloat;
    bloat.url = QUrl::fromLocalFile(QStringLiteral("/h/Documents/app/node_stuff"));

    // The cache entry removes both the equal path and cache/inner.bin below it. cache2/sibling.bin
    // shares only the leading characters and has to stay, so matching must respect the folder
    // boundary.
    const QList<LargeFileItem> raw = {
        largeFile("/h/Movies/dup.mov", 90),
        largeFile("/h/Documents/cache", 80),
        largeFile("/h/Documents/cache/inner.bin", 70),
        largeFile("/h/Documents/cache2/sibling.bin", 60),
        largeFile("/h/Documents/guide/x.bin", 50),
        largeFile("/h/Documents/app/node_stuff/y.bin", 40),
        largeFile("/h/Desktop/kept.bin", 30),
    };
    EXPECT_EQ(ids(LargeFileFilter::filterLargeFiles(raw, {group}, {card}, {bloat})),
              (QStringList{"/h/Documents/cache2/sibling.bin", "/h/Desktop/kept.bin"}));
}

TEST(LargeFileFilter, LargestFirstStableAndCutAtSixty) {
    QList<LargeFileItem> raw;
    // Sizes run from 1000 to 1060 in steps of 10, ten files each, interleaved: f0 and f7 have
    // 1000, f6 and f13 have 1060. Cutting before sorting would lose f62, one of the largest.
    for (int i = 0; i < 70; ++i) raw.append(largeFile(QStringLiteral("/h/f%1").arg(i), 1000 + (i % 7) * 10));
    const auto kept = LargeFileFilter::filterLargeFiles(raw, {}, {}, {});
    ASSERT_EQ(kept.size(), 60);
    for (qsizetype i = 1; i < kept.size(); ++i) {
        ASSERT_GE(kept[i - 1].sizeBytes, kept[i].sizeBytes);
        if (kept[i - 1].sizeBytes == kept[i].sizeBytes) {
            // Equal sizes keep the order they were met in.
            EXPECT_LT(kept[i - 1].id.mid(4).toInt(), kept[i].id.mid(4).toInt());
        }
    }
    EXPECT_EQ(kept.front().id, QStringLiteral("/h/f6"));
    EXPECT_EQ(kept.back().sizeBytes, 1000 + 10);  // the ten smallest (size 1000) are cut
}
