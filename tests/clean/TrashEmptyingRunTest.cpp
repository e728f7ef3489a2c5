#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "HomeFixture.h"
#include "clean/trash/TrashEmptyingRun.h"

using TrashEmptyingRun::Listing;

TEST(TrashEmptyingRun, ProgressIsPublishedInTwentiethsFromTwentyEntries) {
    const struct {
        int count;
        QList<int> publishedAfter;
    } cases[] = {
        {1, {1}},
        {3, {1, 2, 3}},
        {19, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {45, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 45}},
    };
    for (const auto& c : cases) {
        const int step = TrashEmptyingRun::emptyStep(c.count);
        QList<int> published;
        for (int done = 1; done <= c.count; ++done) {
            if (TrashEmptyingRun::shouldPublish(done, c.count, step)) published.append(done);
        }
        EXPECT_EQ(published, c.publishedAfter) << c.count;
    }
    EXPECT_EQ(TrashEmptyingRun::freedSoFar(1, 3, 1000), 333);
    EXPECT_EQ(TrashEmptyingRun::freedSoFar(3, 3, 1000), 1000);
    EXPECT_EQ(TrashEmptyingRun::freedSoFar(0, 0, 1000), 0);
}

TEST(TrashEmptyingRun, ListingTellsAMissingTrashFromAnUnreadableOne) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    QDir(trash.trashDir()).removeRecursively();
    EXPECT_EQ(TrashEmptyingRun::list(trash).state, Listing::State::missing);
    EXPECT_TRUE(TrashEmptyingRun::list(trash).isEmpty());

    QDir().mkpath(trash.trashDir());
    HomeFixture::writeBytes(trash.filesDir(), "not a folder");
    const Listing unreadable = TrashEmptyingRun::list(trash);
    EXPECT_EQ(unreadable.state, Listing::State::unreadable);
    EXPECT_FALSE(unreadable.isEmpty());
}

TEST(TrashEmptyingRun, ListingHoldsHiddenEntriesAndTheSizeBeforeRemoval) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    home.writeFile(QStringLiteral("Downloads/a.bin"), 5000);
    home.writeFile(QStringLiteral("Downloads/.hidden"), 100);
    ASSERT_TRUE(trash.moveToTrash(home.path(QStringLiteral("Downloads/a.bin"))).ok());
    ASSERT_TRUE(trash.moveToTrash(home.path(QStringLiteral("Downloads/.hidden"))).ok());

    const Listing listing = TrashEmptyingRun::list(trash);
    EXPECT_EQ(listing.state, Listing::State::listed);
    QStringList names;
    for (const TrashEntry& e : listing.entries) names.append(e.name);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden"), QStringLiteral("a.bin")}));
    EXPECT_EQ(listing.bytes, HomeFixture::allocatedSize(trash.filesDir() + QStringLiteral("/a.bin")) +
                                 HomeFixture::allocatedSize(trash.filesDir() + QStringLiteral("/.hidden")));

    QList<TrashEmptyingRun::Progress> published;
    const auto outcome = TrashEmptyingRun::removeAll(trash, listing, [&](const auto& p) { published.append(p); });
    EXPECT_EQ(outcome.removedCount, 2);
    EXPECT_EQ(outcome.bytesAfter, 0);
    EXPECT_EQ(outcome.reclaimedBytes(), listing.bytes);
    EXPECT_TRUE(trash.entries().isEmpty());
    EXPECT_TRUE(QDir(trash.infoDir()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(published.size(), 2);
    EXPECT_EQ(published.last().processedCount, 2);
    EXPECT_EQ(published.last().freedSoFarBytes, listing.bytes);
}

TEST(TrashEmptyingRun, AnEntryThatStaysIsNeitherCountedNorReclaimed) {
    Listing listing;
    for (const char* name : {"a", "stuck", "c"}) {
        listing.entries.append(TrashEntry{name, QString::fromLatin1(name), QStringLiteral("/t/files/") + QString::fromLatin1(name)});
    }
    listing.bytes = 3000;
    TrashEmptyingRun::Hooks hooks;
    hooks.removeEntry = [](const TrashEntry& e) { return e.name == QLatin1String("stuck") ? EACCES : 0; };
    hooks.measureAfter = [] { return qint64{1000}; };
    QList<TrashEmptyingRun::Progress> published;
    hooks.publish = [&](const TrashEmptyingRun::Progress& p) { published.append(p); };

    const auto outcome = TrashEmptyingRun::removeAll(listing, hooks);
    EXPECT_EQ(outcome.removedCount, 2);
    EXPECT_EQ(outcome.reclaimedBytes(), 2000);
    EXPECT_EQ(published.size(), 3);
    EXPECT_EQ(published[1], (TrashEmptyingRun::Progress{2, 2.0 / 3.0, QStringLiteral("stuck"), 2000}));

    hooks.measureAfter = [] { return qint64{4000}; };  // grew meanwhile: nothing to claim
    EXPECT_EQ(TrashEmptyingRun::removeAll(listing, hooks).reclaimedBytes(), 0);
}
