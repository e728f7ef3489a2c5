// Whether a record's Trash entry is still the item the purge put there, across a change of time zone, and
// what a restore says when the Trash holds another item under the record's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ChildRun.h"
#include "HomeFixture.h"
#include "TestFiles.h"
#include "clean/restore/RestoreRun.h"
#include "clean/restore/TrashCopy.h"
#include "platform/trash/PlatformTrash.h"

namespace {

// Only ever called in a forked child: the test program keeps its own zone.
void useZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
}

PurgeHistoryRecord recordOf(const QString& id, const QUuid& batch, const QString& original, const QString& trashed,
                            Date cleanedAt) {
    return PurgeHistoryRecord{id, batch, id, QUrl::fromLocalFile(original), QUrl::fromLocalFile(trashed), 4096,
                              cleanedAt, QStringLiteral("files")};
}

}  // namespace

// The .trashinfo keeps the local wall time of the zone it was written in, with no zone; read in another
// zone it is hours off the record's own time. The item is still ours and comes back.
TEST(TrashCopy, AnItemTrashedInOneTimeZoneComesBackInAnother) {
    struct Case {
        const char* purgedIn;
        const char* restoredIn;
    };
    const Case cases[] = {
        {"Europe/Berlin", "America/New_York"},        // 6 h
        {"Europe/Berlin", "Asia/Tokyo"},              // 8 h the other way
        {"Asia/Kathmandu", "UTC"},                    // a zone three quarters past the hour
        {"Australia/Eucla", "America/St_Johns"},      // quarter hour against half hour
        {"Pacific/Kiritimati", "Pacific/Pago_Pago"},  // the widest gap there is: +14 h against -11 h
    };
    for (const Case& c : cases) {
        HomeFixture home;
        const QString original = home.writeFile(QStringLiteral("Documents/report.txt"), QByteArray("report"));
        EXPECT_TRUE(runsToEndInChild(
            [&] {
                useZone(c.purgedIn);
                const PlatformTrash trash(home.dataHome());
                const Date cleanedAt = Date::now();
                const TrashMoveResult moved = trash.moveToTrash(original, cleanedAt);
                if (!moved.landedPath) return false;
                const PurgeHistoryRecord record =
                    recordOf(QStringLiteral("r"), QUuid::createUuid(), original, *moved.landedPath, cleanedAt);
                useZone(c.restoredIn);
                return !TrashCopy::isForeign(record, trash) &&
                       TrashCopy::restore(record, trash).kind == SafeRestoreOutcome::Kind::restored &&
                       readAll(original) == "report";
            },
            20))
            << c.purgedIn << " -> " << c.restoredIn;
    }
}

// Another item trashed later from the same place took the record's name (ours left the Trash meanwhile):
// nothing is moved, the record stays because its place in the Trash is taken, and the banner says why.
TEST(TrashCopy, AnotherItemUnderTheRecordsNameIsNeitherMovedNorCostsTheRecord) {
    HomeFixture home;
    const PlatformTrash trash(home.dataHome());
    const QString original = home.writeFile(QStringLiteral("Documents/notes.txt"), QByteArray("later notes"));
    const QString mine = home.writeFile(QStringLiteral("Documents/mine.txt"), QByteArray("mine"));
    const Date now = Date::now();
    const auto stranger = trash.moveToTrash(original, now);
    const auto ours = trash.moveToTrash(mine, now);
    ASSERT_TRUE(stranger.landedPath && ours.landedPath);
    const QUuid batch = QUuid::createUuid();
    // Deleted from the same place three days and ten minutes earlier: no zone explains that.
    const Date earlier{now.secondsSince2001 - (3 * 86400 + 600)};
    const QList<PurgeHistoryRecord> history = {
        recordOf(QStringLiteral("notes.txt"), batch, original, *stranger.landedPath, earlier),
        recordOf(QStringLiteral("mine.txt"), batch, mine, *ours.landedPath, now)};
    EXPECT_TRUE(TrashCopy::isForeign(history[0], trash));

    auto restore = [&trash](const PurgeHistoryRecord& r) { return TrashCopy::restore(r, trash); };
    auto exists = [](const PurgeHistoryRecord& r) { return TrashCopy::hasCopy(r); };

    const RestoreRun::Outcome single = RestoreRun::run({RestoreRun::Kind::single, history, QStringLiteral("notes.txt")},
                                                       restore, exists);
    ASSERT_TRUE(single.banner.has_value());
    EXPECT_EQ(single.banner->kind, CleaningBanner::Kind::restoreSingleNotRecorded);
    EXPECT_EQ(single.history, history);
    EXPECT_EQ(single.banner->ownTexts().en,
              QStringLiteral("Could not restore \"notes.txt\": the item under its name in the Trash is not the one "
                             "that was cleaned. Its record is kept."));
    EXPECT_EQ(readAll(*stranger.landedPath), "later notes");

    const RestoreRun::Outcome undo = RestoreRun::run({RestoreRun::Kind::undo, history, {}}, restore, exists);
    ASSERT_TRUE(undo.banner.has_value());
    EXPECT_EQ(undo.banner->kind, CleaningBanner::Kind::undo);
    EXPECT_EQ(undo.banner->count, 1);
    EXPECT_EQ(undo.banner->failedCount, 1);
    EXPECT_EQ(undo.banner->failureReason, CleaningBanner::RestoreFailure::notRecordedItem);
    EXPECT_EQ(undo.history, QList<PurgeHistoryRecord>{history[0]});
    EXPECT_EQ(readAll(mine), "mine");
    EXPECT_EQ(readAll(*stranger.landedPath), "later notes");
}
