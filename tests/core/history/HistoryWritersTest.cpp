// Writers of one history file: none drops a record of another, nor brings back one another removed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

#include "HistoryRecords.h"
#include "HomeFixture.h"
#include "Ids.h"
#include "QStringPrinting.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"

using namespace PurgeHistoryStore;

TEST(HistoryWriters, EachSaveKeepsTheOtherWritersChangesAndItsOwn) {
    // Two processes load the same history; the second changes it and saves; then the first changes it
    // and saves. Records are "<batch><letter>": a later batch is newer.
    const struct {
        const char* what;
        QStringList second;  // the second's list when it saves
        QStringList first;   // the first's list when it saves
        QStringList file;    // the history afterwards
    } cases[] = {
        {"the second undoes a batch, the first purges", {"1a", "1b"}, {"3a", "2a", "1a", "1b"}, {"3a", "1a", "1b"}},
        {"the second purges, the first restores a batch", {"4a", "2a", "1a", "1b"}, {"2a"}, {"4a", "2a"}},
        {"each restores one record, the first then purges", {"2a", "1a"}, {"3a", "2a", "1b"}, {"3a", "2a"}},
        {"the second empties the Trash, the first saves what it has", {}, {"2a", "1a", "1b"}, {}},
        {"the second restores what the first restores too", {"2a"}, {"2a"}, {"2a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_EQ(saveRecords(historyRecords({"2a", "1a", "1b"}), root.path()), 0);
        LoadedHistory first = loadHistory(root.path());
        LoadedHistory second = loadHistory(root.path());
        ASSERT_EQ(saveRecords(historyRecords(c.second), root.path(), &second.base), 0);
        ASSERT_EQ(saveRecords(historyRecords(c.first), root.path(), &first.base), 0);
        EXPECT_EQ(ids(loadRecords(root.path())), c.file);
        // Saved again, the first writes the same: what it learnt of the file stays learnt.
        ASSERT_EQ(saveRecords(historyRecords(c.first), root.path(), &first.base), 0);
        EXPECT_EQ(ids(loadRecords(root.path())), c.file);
    }
}

TEST(HistoryWriters, ARecordLeftOutForTheBatchLimitComesBackWhenTheListShrinks) {
    // One writer alone: the file is the newest 25 batches of its list, whatever was left out before.
    QTemporaryDir root;
    LoadedHistory writer = loadHistory(root.path());
    QStringList list;
    for (int k = 1; k <= 26; ++k) list.prepend(QString::number(k) + "a");
    ASSERT_EQ(saveRecords(historyRecords(list), root.path(), &writer.base), 0);
    EXPECT_FALSE(ids(loadRecords(root.path())).contains("1a"));
    list.removeFirst();  // the newest batch is put back
    ASSERT_EQ(saveRecords(historyRecords(list), root.path(), &writer.base), 0);
    EXPECT_EQ(ids(loadRecords(root.path())), list);
}

TEST(HistoryWriters, AFileThatCannotBeReadWholeTakesNothingAwayFromTheWriter) {
    QTemporaryDir root;
    ASSERT_EQ(saveRecords(historyRecords({"2a", "1a"}), root.path()), 0);
    LoadedHistory writer = loadHistory(root.path());
    QFile file(*historyFilePath(root.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[{\"id\": 7}]");
    file.close();
    ASSERT_EQ(saveRecords(historyRecords({"3a", "2a", "1a"}), root.path(), &writer.base), 0);
    EXPECT_EQ(ids(loadRecords(root.path())), (QStringList{"3a", "2a", "1a"}));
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
            for (int n = 0; n < kSaves; ++n) {
                LoadedHistory loaded = loadHistory(root.path());
                PurgeHistoryRecord mine = historyRecord(QString::number(w) + "x");
                mine.id = QString::number(w) + "-" + QString::number(n);
                loaded.records.prepend(mine);
                if (saveRecords(loaded.records, root.path(), &loaded.base) != 0) ::_exit(1);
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

// A record whose item has left the Trash (another process emptied it) names nothing that can come back,
// wherever the save finds it: in its own list, in the file or in a journal a killed purge left behind.
TEST(HistoryWriters, ARecordWhoseItemLeftTheTrashIsNotWrittenBack) {
    enum class From { ourList, theFile, aJournal };
    enum class Item { inTrash, emptied, trashNotMounted };
    const struct {
        const char* what;
        From from;
        Item item;
        QStringList file;  // after the writer saved "1a" and what it holds of "2a"
    } cases[] = {
        {"our own record, its item emptied", From::ourList, Item::emptied, {"1a"}},
        {"another writer's record in the file, its item emptied", From::theFile, Item::emptied, {"1a"}},
        {"a killed purge's record, its item emptied", From::aJournal, Item::emptied, {"1a"}},
        {"another writer's record, its item still in the Trash", From::theFile, Item::inTrash, {"2a", "1a"}},
        {"a killed purge's record, its item still in the Trash", From::aJournal, Item::inTrash, {"2a", "1a"}},
        {"our record of an item on a volume not mounted now", From::ourList, Item::trashNotMounted, {"2a", "1a"}},
        {"another writer's record of an item on a volume not mounted now", From::theFile, Item::trashNotMounted,
         {"2a", "1a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString trashFiles = root.path() + "/Trash/files";
        const auto inTrash = [&](const QString& id, const QString& folder) {
            PurgeHistoryRecord record = historyRecord(id);
            record.trashedURL = QUrl::fromLocalFile(folder + "/" + id);
            HomeFixture::writeBytes(record.trashedURL.path(), "x");
            return record;
        };
        const PurgeHistoryRecord ours = inTrash("1a", trashFiles);
        const QString volumeTrash = root.path() + "/volume/.Trash-0/files";
        const PurgeHistoryRecord other = inTrash("2a", c.item == Item::trashNotMounted ? volumeTrash : trashFiles);

        LoadedHistory writer = loadHistory(root.path());
        QList<PurgeHistoryRecord> list{ours};
        if (c.from == From::ourList) list.prepend(other);
        if (c.from == From::theFile) {
            LoadedHistory another = loadHistory(root.path());
            ASSERT_EQ(saveRecords({other}, root.path(), &another.base), 0);
        }
        if (c.from == From::aJournal) {
            HomeFixture::writeBytes(root.path() + "/Kestrale/purge-history." +
                                        QUuid::createUuid().toString(QUuid::WithoutBraces) + ".pending",
                                    QJsonDocument(other.toJson()).toJson(QJsonDocument::Compact) + '\n');
        }
        if (c.item == Item::emptied) ASSERT_TRUE(QFile::remove(other.trashedURL.path()));
        if (c.item == Item::trashNotMounted) ASSERT_TRUE(QDir(root.path() + "/volume").removeRecursively());

        ASSERT_EQ(saveRecords(list, root.path(), &writer.base), 0);
        EXPECT_EQ(ids(loadRecords(root.path())), c.file);
        // Saved again from a list that still holds it, it stays out.
        ASSERT_EQ(saveRecords(list, root.path(), &writer.base), 0);
        EXPECT_EQ(ids(loadRecords(root.path())), c.file);
    }
}
