// Two writers of one history file: neither ever drops a record of the other.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "HistoryRecords.h"
#include "Ids.h"
#include "core/history/PurgeHistoryStore.h"

using namespace PurgeHistoryStore;

namespace {

QSet<QString> idSet(const QList<PurgeHistoryRecord>& list) {
    QSet<QString> set;
    for (const PurgeHistoryRecord& r : list) set.insert(r.id);
    return set;
}

}  // namespace

TEST(HistoryWriters, EachSaveKeepsTheOtherWritersRecordsAndItsOwnRemovals) {
    QTemporaryDir root;
    ASSERT_EQ(saveRecords(historyRecords({"1a", "1b"}), root.path()), 0);
    // Two processes start from the same file.
    QList<PurgeHistoryRecord> first = loadRecords(root.path());
    QList<PurgeHistoryRecord> second = loadRecords(root.path());
    QSet<QString> firstHeld = idSet(first);
    QSet<QString> secondHeld = idSet(second);

    first = historyRecords({"2a"}) + first;  // the first purges
    firstHeld += idSet(first);
    ASSERT_EQ(saveRecords(first, root.path(), firstHeld), 0);

    second = historyRecords({"3a", "1b"});  // the second purges, and restores 1a
    secondHeld += idSet(second);
    ASSERT_EQ(saveRecords(second, root.path(), secondHeld), 0);
    EXPECT_EQ(ids(loadRecords(root.path())), (QStringList{"3a", "2a", "1b"}));
}

TEST(HistoryWriters, ProcessesSavingAtOnceLoseNoRecord) {
    QTemporaryDir root;
    constexpr int kWriters = 4;
    constexpr int kSaves = 15;
    QList<pid_t> children;
    for (int w = 1; w <= kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each save adds one record of this writer's own batch to what it last read.
            QSet<QString> held;
            for (int n = 0; n < kSaves; ++n) {
                QList<PurgeHistoryRecord> list = loadRecords(root.path());
                held += idSet(list);
                PurgeHistoryRecord mine = historyRecord(QString::number(w) + "x");
                mine.id = QString::number(w) + "-" + QString::number(n);
                list.prepend(mine);
                held.insert(mine.id);
                if (saveRecords(list, root.path(), held) != 0) ::_exit(1);
            }
            ::_exit(0);
        }
        children.append(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(loadRecords(root.path()).size(), kWriters * kSaves);
}
