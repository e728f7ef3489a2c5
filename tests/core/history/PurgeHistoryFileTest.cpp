#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>

#include "HistoryRecords.h"
#include "Ids.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"

using namespace PurgeHistoryStore;

namespace {

QList<PurgeHistoryRecord> batches(int count) {
    QList<PurgeHistoryRecord> list;
    for (int k = 1; k <= count; ++k) list << historyRecord(k, QString::number(k) + "a") << historyRecord(k, QString::number(k) + "b");
    return list;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(PurgeHistoryRetention, KeepsOrDropsWholeBatchesInListOrder) {
    const struct {
        QStringList in;
        int limit;
        QStringList out;
    } cases[] = {
        {{"1a", "2a", "1b", "3a", "2b", "3b"}, 2, {"1a", "2a", "1b", "2b"}},
        {{"1a", "2a", "1b", "3a", "2b", "3b"}, 3, {"1a", "2a", "1b", "3a", "2b", "3b"}},
        {{"1a", "1b", "1c", "1d", "2a"}, 1, {"1a", "1b", "1c", "1d"}},
        {{"1a", "2a"}, 0, {}},
        {{}, 25, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(retainCompleteBatches(historyRecords(c.in), c.limit)), c.out) << c.in.join(' ').toStdString();
    }
}

TEST(PurgeHistoryFile, SavesTheNewest25BatchesAndLoadsThemBack) {
    QTemporaryDir root;
    const QList<PurgeHistoryRecord> thirty = batches(30);
    saveRecords(thirty, root.path());
    const QString file = root.path() + "/Kestrale/purge-history.json";
    EXPECT_EQ(historyFilePath(root.path()), file);
    const QByteArray text = readAll(file);
    EXPECT_TRUE(text.startsWith("[{")) << text.left(40).constData();
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains(": "));
    EXPECT_TRUE(text.contains("\\/home\\/u"));
    EXPECT_EQ(loadRecords(root.path()), thirty.mid(0, 50));

    // A file holding more batches than kept (written by hand) also loads as 25.
    write(file, encodeHistory(thirty));
    EXPECT_EQ(loadRecords(root.path()), thirty.mid(0, 50));
}

TEST(PurgeHistoryFile, AnEmptyListIsWrittenAsAnEmptyArray) {
    QTemporaryDir root;
    saveRecords(batches(2), root.path());
    saveRecords({}, root.path());
    EXPECT_EQ(readAll(root.path() + "/Kestrale/purge-history.json"), "[]");
    EXPECT_TRUE(loadRecords(root.path()).isEmpty());
}

TEST(PurgeHistoryFile, AnUnreadableHistoryLoadsWhatCanBeReadAndIsMovedAsideBeforeTheNextSave) {
    const QByteArray good = encodeHistory(batches(1));
    QByteArray wrongType = good;
    wrongType.replace("\"name\":\"1a\"", "\"name\":5");
    ASSERT_NE(wrongType, good);
    // What each still offers: every record that can be read.
    const std::pair<QByteArray, QStringList> bad[] = {
        {"not json", {}}, {"{}", {}}, {"[1]", {}}, {good.left(good.size() - 3), {"1a"}}, {wrongType, {"1b"}}};
    for (const auto& [content, readable] : bad) {
        QTemporaryDir root;
        ASSERT_TRUE(historyFilePath(root.path()).has_value());
        const QString folder = root.path() + "/Kestrale";
        write(folder + "/purge-history.json", content);
        EXPECT_EQ(ids(loadRecords(root.path())), readable) << content.constData();
        EXPECT_TRUE(loadHistory(root.path()).partlyUnreadable);
        EXPECT_EQ(readAll(folder + "/purge-history.json"), content);

        // Two saves in the same second: the second set-aside must not replace the first.
        EXPECT_EQ(saveRecords(batches(1), root.path()), 0);
        EXPECT_EQ(loadRecords(root.path()), batches(1));
        write(folder + "/purge-history.json", content + " again");
        EXPECT_EQ(saveRecords(batches(2), root.path()), 0);
        EXPECT_EQ(loadRecords(root.path()), batches(2));

        QStringList aside = QDir(folder).entryList({"purge-history.json.unreadable-*"}, QDir::Files, QDir::Name);
        ASSERT_EQ(aside.size(), 2) << content.constData();
        EXPECT_TRUE(QRegularExpression("^purge-history\\.json\\.unreadable-\\d{8}-\\d{6}(-2)?$").match(aside[0]).hasMatch())
            << aside[0].toStdString();
        QList<QByteArray> kept{readAll(folder + "/" + aside[0]), readAll(folder + "/" + aside[1])};
        std::sort(kept.begin(), kept.end());
        QList<QByteArray> expected{content, content + " again"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
    }
}

// A copy or a write cut short: every record before the break is still read, so it can still be restored.
TEST(PurgeHistoryFile, AFileCutShortLoadsEveryWholeRecordBeforeTheBreak) {
    const QList<PurgeHistoryRecord> three = historyRecords({"1a", "1b", "2a"});
    const QByteArray whole = encodeHistory(three);
    const qsizetype firstEnd = whole.indexOf("},{") + 1;
    const qsizetype secondEnd = whole.indexOf("},{", firstEnd) + 1;
    const struct {
        qsizetype length;
        QStringList readable;
    } cuts[] = {
        {1, {}},                            // only the opening bracket
        {firstEnd - 1, {}},                 // inside the first record
        {firstEnd, {"1a"}},                 // right after it
        {firstEnd + 1, {"1a"}},             // after its comma
        {secondEnd + 20, {"1a", "1b"}},     // inside the third
        {whole.size() - 1, {"1a", "1b", "2a"}},  // only the closing bracket lost
    };
    for (const auto& cut : cuts) {
        QTemporaryDir root;
        ASSERT_TRUE(historyFilePath(root.path()).has_value());
        write(root.path() + "/Kestrale/purge-history.json", whole.left(cut.length));
        const LoadedHistory loaded = loadHistory(root.path());
        EXPECT_EQ(ids(loaded.records), cut.readable) << whole.left(cut.length).constData();
        EXPECT_TRUE(loaded.partlyUnreadable);
    }
    // A name holding brackets, braces and quotes does not end a record early.
    PurgeHistoryRecord odd = historyRecord("1a");
    odd.name = QStringLiteral("a }] \"{[ b\\");
    const QByteArray text = encodeHistory({odd, historyRecord("1b")});
    QTemporaryDir root;
    ASSERT_TRUE(historyFilePath(root.path()).has_value());
    write(root.path() + "/Kestrale/purge-history.json", text.left(text.size() - 5));
    EXPECT_EQ(loadRecords(root.path()), QList<PurgeHistoryRecord>{odd});
}

TEST(PurgeHistoryFile, AnEmptyFileHoldsNothingToKeepAndIsSimplyReplaced) {
    QTemporaryDir root;
    ASSERT_TRUE(historyFilePath(root.path()).has_value());
    write(root.path() + "/Kestrale/purge-history.json", "");
    EXPECT_TRUE(loadRecords(root.path()).isEmpty());
    EXPECT_EQ(saveRecords(batches(1), root.path()), 0);
    EXPECT_EQ(QDir(root.path() + "/Kestrale").entryList(QDir::Files), (QStringList{"purge-history.json", "purge-history.lock"}));
}

TEST(PurgeHistoryFile, AFolderInThePlaceOfTheHistoryIsMovedAsideWithItsContent) {
    QTemporaryDir root;
    ASSERT_TRUE(historyFilePath(root.path()).has_value());
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Kestrale/purge-history.json/inside"));
    EXPECT_TRUE(loadRecords(root.path()).isEmpty());
    EXPECT_EQ(saveRecords(batches(1), root.path()), 0);
    EXPECT_EQ(loadRecords(root.path()), batches(1));
    const QStringList aside = QDir(root.path() + "/Kestrale").entryList({"purge-history.json.unreadable-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QDir(root.path() + "/Kestrale/" + aside[0] + "/inside").exists());
}

TEST(PurgeHistoryFile, NoRootMeansNothingReadOrWritten) {
    EXPECT_FALSE(historyFilePath(QString()).has_value());
    EXPECT_TRUE(loadRecords(QString()).isEmpty());
    saveRecords(batches(1), QString());  // nothing to check but that it does nothing harmful
    QTemporaryDir root;
    EXPECT_TRUE(loadRecords(root.path()).isEmpty());  // no file yet
}

TEST(PurgeHistoryFile, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir root;
    saveRecords(batches(1), root.path());
    const QString file = root.path() + "/Kestrale/purge-history.json";
    const QByteArray before = readAll(file);
    ASSERT_FALSE(before.isEmpty());

    // A file-size limit makes the write fail part way, for any user; the signal it raises is ignored.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    saveRecords(batches(20), root.path());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(readAll(file).size(), before.size());
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(QDir(root.path() + "/Kestrale").entryList(QDir::Files), (QStringList{"purge-history.json", "purge-history.lock"}));
}

TEST(PurgeHistoryFile, NamesHoldingNoncharactersComeBackAfterARestart) {
    QTemporaryDir root;
    QList<PurgeHistoryRecord> written;
    for (const char16_t c : {u'\uFFFE', u'\uFDD0', u'\uFFFF'}) {
        const QString name = QStringLiteral("odd") + QChar(c) + QStringLiteral("name.txt");
        PurgeHistoryRecord r = historyRecord(1, name);
        r.originalURL = QUrl::fromLocalFile("/home/u/Downloads/" + name);
        r.trashedURL = QUrl::fromLocalFile("/home/u/.local/share/Trash/files/" + name);
        written.append(r);
    }
    ASSERT_EQ(saveRecords(written, root.path()), 0);
    const QList<PurgeHistoryRecord> loaded = loadRecords(root.path());
    EXPECT_EQ(loaded, written);
    if (!loaded.isEmpty()) EXPECT_EQ(loaded[0].originalURL.toLocalFile(), written[0].originalURL.toLocalFile());
}
