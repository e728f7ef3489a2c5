// A purge killed at a chosen moment: at the next start every item that left its place has its record.
#include <gtest/gtest.h>
#include <unistd.h>

#include "ForkedChild.h"
#include "HomeFixture.h"
#include "TestFiles.h"
#include "clean/purge/PurgeWorker.h"
#include "core/history/PendingHistoryJournal.h"
#include "core/history/PurgeHistoryStore.h"

namespace {

enum class KillAt { justBeforeTheTrashMove, justAfterTheTrashMove, justAfterTheFallbackMove };

// The disk, with the process ending at one moment, as a kill would end it: nothing after it runs.
class KillingOps final : public PurgeFileOps {
public:
    KillingOps(const PlatformTrash& trash, KillAt at) : real_(trash), at_(at) {}

    bool itemExists(const QString& path) override { return real_.itemExists(path); }
    Removal removeItem(const QString& path) override { return real_.removeItem(path); }
    TrashMoveResult moveToTrash(const QString& path, Date deletionDate,
                                const PlatformTrash::BeforeMove& beforeMove) override {
        if (at_ == KillAt::justAfterTheFallbackMove) return {std::nullopt, EIO};
        const TrashMoveResult moved = real_.moveToTrash(path, deletionDate, [&](const QString& landing) {
            if (beforeMove) beforeMove(landing);
            if (at_ == KillAt::justBeforeTheTrashMove) ::_exit(0);
        });
        ::_exit(0);
        return moved;
    }
    int createFolder(const QString& path) override { return real_.createFolder(path); }
    int moveItem(const QString& from, const QString& to) override {
        real_.moveItem(from, to);
        ::_exit(0);
    }

private:
    SystemPurgeFileOps real_;
    KillAt at_;
};

}  // namespace

TEST(PurgeKill, AKillAroundAMoveNeverLeavesAMovedItemWithoutItsRecord) {
    struct Case {
        KillAt at;
        bool moved;
    };
    for (const Case c : {Case{KillAt::justBeforeTheTrashMove, false}, Case{KillAt::justAfterTheTrashMove, true},
                         Case{KillAt::justAfterTheFallbackMove, true}}) {
        HomeFixture home;
        const QString item = home.writeFile(QStringLiteral("Downloads/a.bin"), 4096);
        const PlatformTrash trash(home.dataHome());
        const auto answer = ForkedChild::run([&]() -> QByteArray {
            PurgeWorker::Job job;
            job.items = {PurgeItem{QUrl::fromLocalFile(item), 4096, QStringLiteral("a.bin")}};
            job.label = QStringLiteral("downloads");
            job.rules.trashDir = trash.trashDir();
            job.rules.homeFolders = {home.home()};
            job.trashFilesDir = trash.filesDir();
            job.batchID = QUuid::createUuid();
            KillingOps ops(trash, c.at);
            PendingHistoryJournal journal(home.dataHome());
            PurgeWorker::Hooks hooks;  // wired as the scanner wires them
            hooks.recorded = [&](const PurgeHistoryRecord& record) { journal.append(record); };
            hooks.intend = [&](const PurgeHistoryRecord& record) { return journal.intend(record); };
            hooks.intendBesideTrashInfo = [&](const PurgeHistoryRecord& record) {
                journal.intend(record, PendingHistoryJournal::Flush::withAppends);
            };
            PurgeWorker::run(job, ops, hooks);
            return "not killed";
        });
        ASSERT_EQ(answer, QByteArray()) << "the child ends at the kill";

        const auto records = PurgeHistoryStore::loadRecords(home.dataHome());
        EXPECT_EQ(existsNoFollow(item), !c.moved);
        ASSERT_EQ(records.size(), c.moved ? 1 : 0) << static_cast<int>(c.at);
        if (c.moved) {
            EXPECT_EQ(records[0].originalURL.path(), item);
            EXPECT_TRUE(existsNoFollow(records[0].trashedURL.path()));
        }
    }
}
