#include <gtest/gtest.h>

#include "clean/restore/BatchRestore.h"

namespace {

const QUuid kOld = QUuid::createUuid();
const QUuid kNew = QUuid::createUuid();

PurgeHistoryRecord record(const QString& id, const QUuid& batch, qint64 size) {
    PurgeHistoryRecord r;
    r.id = id;
    r.batchID = batch;
    r.name = id;
    r.originalURL = QUrl::fromLocalFile(QStringLiteral("/h/u/Docs/") + id);
    r.trashedURL = QUrl::fromLocalFile(QStringLiteral("/t/files/") + id);
    r.sizeBytes = size;
    return r;
}

}  // namespace

TEST(BatchRestore, RestoresTheIncludedRecordsAndKeepsFailuresWhileTheirCopyExists) {
    const QList<PurgeHistoryRecord> history = {record("ok", kNew, 100), record("denied", kNew, 200),
                                               record("vanished", kNew, 300), record("other", kOld, 400),
                                               record("ok2", kNew, 500)};
    // "denied" fails but is still in the Trash; "vanished" fails and is gone.
    auto restore = [](const PurgeHistoryRecord& r) {
        if (r.id.startsWith(QLatin1String("ok"))) return SafeRestoreOutcome::restored(r.originalURL, false);
        if (r.id == QLatin1String("denied")) return SafeRestoreOutcome::permissionRestricted();
        return SafeRestoreOutcome::missingFromTrash();
    };
    auto exists = [](const PurgeHistoryRecord& r) { return r.id == QLatin1String("denied") || r.id == QLatin1String("other"); };

    const auto result = BatchRestore::run(history, [](const PurgeHistoryRecord& r) { return r.batchID == kNew; },
                                          restore, exists);
    EXPECT_EQ(result.restoredCount, 2);
    EXPECT_EQ(result.restoredBytes, 600);
    EXPECT_EQ(result.kept, (QList<PurgeHistoryRecord>{history[1], history[3]}));
    EXPECT_EQ(result.restoredOriginalPaths,
              (QSet<QString>{QStringLiteral("/h/u/Docs/ok"), QStringLiteral("/h/u/Docs/ok2")}));
}

// Items whose place a newer file had taken come back under a "(Restored)" name, and are counted apart.
TEST(BatchRestore, CountsTheItemsThatCameBackUnderANewName) {
    const QList<PurgeHistoryRecord> history = {record("plain", kNew, 100), record("beside", kNew, 200),
                                               record("beside2", kNew, 300), record("older", kOld, 400)};
    auto restore = [](const PurgeHistoryRecord& r) {
        return SafeRestoreOutcome::restored(r.originalURL, r.id.startsWith(QLatin1String("beside")));
    };
    auto exists = [](const PurgeHistoryRecord&) { return true; };
    const auto newest = BatchRestore::run(history, [](const PurgeHistoryRecord& r) { return r.batchID == kNew; },
                                          restore, exists);
    EXPECT_EQ(newest.restoredCount, 3);
    EXPECT_EQ(newest.renamedCount, 2);
    const auto older = BatchRestore::run(history, [](const PurgeHistoryRecord& r) { return r.batchID == kOld; },
                                         restore, exists);
    EXPECT_EQ(older.renamedCount, 0);
}

TEST(BatchRestore, PruningKeepsRecordsWithACopyInOrder) {
    const QList<PurgeHistoryRecord> history = {record("a", kNew, 1), record("b", kNew, 1), record("c", kOld, 1)};
    const auto kept = BatchRestore::withTrashCopies(history, [](const PurgeHistoryRecord& r) { return r.id != QLatin1String("b"); });
    EXPECT_EQ(kept, (QList<PurgeHistoryRecord>{history[0], history[2]}));
}

TEST(BatchRestore, TheSessionTotalNeverGoesBelowZero) {
    EXPECT_EQ(BatchRestore::lowered(1000, 300), 700);
    EXPECT_EQ(BatchRestore::lowered(100, 300), 0);
    EXPECT_EQ(BatchRestore::lowered(0, 0), 0);
}

TEST(BatchRestore, CountsWhatCouldNotComeBackAndTheReasonWhenThereIsOne) {
    using Kind = SafeRestoreOutcome::Kind;
    struct Case {
        QList<Kind> outcomes;  // one per record, in order
        int failed;
        std::optional<Kind> reason;
        int stillInTrash;
    };
    const Case cases[] = {
        {{Kind::restored, Kind::failed, Kind::failed}, 2, Kind::failed, 2},
        {{Kind::restored, Kind::permissionRestricted, Kind::missingFromTrash}, 1, Kind::permissionRestricted, 1},
        {{Kind::missingFromTrash, Kind::missingFromTrash}, 0, std::nullopt, 0},
        {{Kind::permissionRestricted, Kind::failed, Kind::permissionRestricted}, 3, std::nullopt, 3},
        {{Kind::restored}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        QList<PurgeHistoryRecord> history;
        QHash<QString, Kind> outcomeOf;
        for (qsizetype i = 0; i < c.outcomes.size(); ++i) {
            history.append(record(QString::number(i), kNew, 10));
            outcomeOf.insert(QString::number(i), c.outcomes[i]);
        }
        auto restore = [&](const PurgeHistoryRecord& r) {
            return SafeRestoreOutcome{outcomeOf.value(r.id), r.originalURL, false};
        };
        // A failed item is still in the Trash unless it went missing from it.
        auto exists = [&](const PurgeHistoryRecord& r) { return outcomeOf.value(r.id) != Kind::missingFromTrash; };
        const auto result = BatchRestore::run(history, [](const PurgeHistoryRecord&) { return true; }, restore, exists);
        EXPECT_EQ(result.failedCount, c.failed);
        EXPECT_EQ(result.failureKind, c.reason);
        EXPECT_EQ(result.failedStillInTrash, c.stillInTrash);
        EXPECT_EQ(result.kept.size(), c.stillInTrash);
    }
}
