#include <gtest/gtest.h>

#include <QUuid>

#include "ScannerTestSupport.h"
#include "TestFiles.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/text/DefaultLocale.h"
#include "platform/UserDefaults.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "scanner/StorageScanner.h"

namespace {

using ScannerTest::fixtureEnvironment;
using ScannerTest::SettingsScope;

const QString policyKey = QStringLiteral("Kestrale.DupKeepPolicy");
const QString trashKey = QStringLiteral("Kestrale.UseTrashByDefault");

PurgeHistoryRecord recordOf(const QUuid& batch, int index) {
    PurgeHistoryRecord record;
    record.id = QStringLiteral("record-%1").arg(index);
    record.batchID = batch;
    record.name = QStringLiteral("item %1").arg(index);
    record.originalURL = QUrl::fromLocalFile(QStringLiteral("/home/u/item%1").arg(index));
    record.trashedURL = QUrl::fromLocalFile(QStringLiteral("/home/u/.local/share/Trash/files/item%1").arg(index));
    record.sizeBytes = 4096 * index;
    record.cleanedAt = Date{700000000.0 + index};
    record.categoryLabel = QStringLiteral("cache items");
    return record;
}

TEST(ScannerState, FirstStartWithEmptySettings) {
    HomeFixture home;
    SettingsScope settings(home);
    StorageScanner scanner(fixtureEnvironment(home));

    EXPECT_EQ(scanner.dupKeepPolicy(), DupKeepPolicy::preferNonDownloads);
    EXPECT_FALSE(UserDefaults::contains(policyKey));
    EXPECT_TRUE(scanner.moveToTrashByDefault());
    EXPECT_EQ(UserDefaults::boolean(trashKey), std::optional<bool>(true));

    EXPECT_EQ(scanner.overview(), (DiskOverview{DiskOverviewQuery::fallbackVolumeName(), 0, 0, 0}));
    EXPECT_EQ(scanner.currentScanningPath(), QStringLiteral("Ready"));
    EXPECT_EQ(scanner.scanStatusText(),
              QStringLiteral("Auditing local caches, developer artifacts & duplicates 100% offline..."));
    EXPECT_FALSE(scanner.isScanning());
    EXPECT_EQ(scanner.scanProgress(), 0.0);
    EXPECT_FALSE(scanner.lastPurgeBanner().has_value());
    EXPECT_TRUE(scanner.recentPurgeRecords().isEmpty());
    EXPECT_EQ(scanner.homeURL(), QUrl::fromLocalFile(home.home()));
}

TEST(ScannerState, StoredKeepPolicyIsReadExactly) {
    struct Case {
        const char* stored;
        DupKeepPolicy expected;
    };
    const Case cases[] = {
        {"newest", DupKeepPolicy::newest},
        {"oldest", DupKeepPolicy::oldest},
        {"shortest_path", DupKeepPolicy::shortestPath},
        {"prefer_non_downloads", DupKeepPolicy::preferNonDownloads},
        {"Oldest", DupKeepPolicy::preferNonDownloads},   // raw values are case-sensitive
        {"largest", DupKeepPolicy::preferNonDownloads},  // unknown text
        {"", DupKeepPolicy::preferNonDownloads},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        HomeFixture home;
        SettingsScope settings(home);
        UserDefaults::setString(policyKey, QString::fromUtf8(c.stored));
        StorageScanner scanner(fixtureEnvironment(home));
        EXPECT_EQ(scanner.dupKeepPolicy(), c.expected);
        // A recognised value is written back unchanged; an unrecognised one is left as it was.
        EXPECT_EQ(UserDefaults::string(policyKey), std::optional<QString>(QString::fromUtf8(c.stored)));
    }
}

TEST(ScannerState, StoredTrashSettingReadsLikeUserDefaultsAndIsWrittenBack) {
    struct Case {
        QVariant stored;
        bool expected;
    };
    const Case cases[] = {
        {QVariant(false), false},
        {QVariant(true), true},
        {QVariant(QStringLiteral("NO")), false},
        {QVariant(QStringLiteral("no")), false},
        {QVariant(QStringLiteral("YES")), true},
        {QVariant(0), false},
        {QVariant(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        HomeFixture home;
        SettingsScope settings(home);
        UserDefaults::setValue(trashKey, c.stored);
        StorageScanner scanner(fixtureEnvironment(home));
        EXPECT_EQ(scanner.moveToTrashByDefault(), c.expected);
        EXPECT_EQ(UserDefaults::boolean(trashKey), std::optional<bool>(c.expected));
        EXPECT_EQ(UserDefaults::string(trashKey), std::optional<QString>(c.expected ? "true" : "false"));
        // Stored in the written form now: the next start reads it and writes nothing.
        const quint64 written = UserDefaults::writeGeneration(trashKey);
        StorageScanner next(fixtureEnvironment(home));
        EXPECT_EQ(next.moveToTrashByDefault(), c.expected);
        EXPECT_EQ(UserDefaults::writeGeneration(trashKey), written);
    }
}

TEST(ScannerState, SettingsAreWrittenOnEveryAssignmentAndSurviveANewScanner) {
    HomeFixture home;
    SettingsScope settings(home);
    {
        StorageScanner scanner(fixtureEnvironment(home));
        // The same value still writes the key: a view binding relies on it.
        scanner.setDupKeepPolicy(DupKeepPolicy::preferNonDownloads);
        EXPECT_EQ(UserDefaults::string(policyKey), std::optional<QString>(QStringLiteral("prefer_non_downloads")));
        UserDefaults::remove(trashKey);
        scanner.setMoveToTrashByDefault(true);
        EXPECT_EQ(UserDefaults::boolean(trashKey), std::optional<bool>(true));

        int changes = 0;
        QObject::connect(&scanner, &StorageScanner::settingsChanged, [&changes] { ++changes; });
        scanner.setDupKeepPolicy(DupKeepPolicy::shortestPath);
        scanner.setMoveToTrashByDefault(false);
        EXPECT_EQ(changes, 2);
    }
    StorageScanner again(fixtureEnvironment(home));
    EXPECT_EQ(again.dupKeepPolicy(), DupKeepPolicy::shortestPath);
    EXPECT_FALSE(again.moveToTrashByDefault());
}

TEST(ScannerState, InitialTextsFollowTheLanguageActiveAtConstruction) {
    struct Case {
        const char* language;
        const char* ready;
        const char* status;
    };
    const Case cases[] = {
        {"en", "Ready", "Auditing local caches, developer artifacts & duplicates 100% offline..."},
        {"zh-Hans", "就绪", "100% 本地离线核验纯缓存、闲置构建与重复文件..."},
        {"zh-Hant", "就緒", "100% 本地離線核驗純快取、閒置構建與重複檔案..."},
        {"ja", "準備完了", "キャッシュ・不要ビルド・重複ファイルを100%ローカルで検査..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        HomeFixture home;
        SettingsScope settings(home);
        UserDefaults::setString(QString::fromLatin1(DefaultLocale::languageSettingKey), QString::fromUtf8(c.language));
        StorageScanner scanner(fixtureEnvironment(home));
        EXPECT_EQ(scanner.currentScanningPath(), QString::fromUtf8(c.ready));
        EXPECT_EQ(scanner.scanStatusText(), QString::fromUtf8(c.status));
        // A later language change leaves the texts alone until a scan writes new ones.
        UserDefaults::setString(QString::fromLatin1(DefaultLocale::languageSettingKey), QStringLiteral("en"));
        EXPECT_EQ(scanner.currentScanningPath(), QString::fromUtf8(c.ready));
    }
}

TEST(ScannerState, HistoryKeepsTheFirst25BatchesWhole) {
    HomeFixture home;
    SettingsScope settings(home);
    QList<PurgeHistoryRecord> stored;
    QList<PurgeHistoryRecord> expected;
    int index = 0;
    for (int batch = 0; batch < 30; ++batch) {
        const QUuid id = QUuid::createUuid();
        for (int n = 0; n < 1 + batch % 3; ++n) {
            stored.append(recordOf(id, ++index));
            if (batch < 25) expected.append(stored.last());
        }
    }
    // A batch that shows up again later in the file still counts once and keeps its later records.
    const PurgeHistoryRecord straggler = recordOf(stored.first().batchID, ++index);
    stored.append(straggler);
    expected.append(straggler);

    HomeFixture::writeBytes(*PurgeHistoryStore::historyFilePath(home.dataHome()), encodeHistory(stored));
    StorageScanner scanner(fixtureEnvironment(home));
    EXPECT_EQ(scanner.recentPurgeRecords(), expected);
}

TEST(ScannerState, UnreadableHistoryGivesNoneAndStaysOnDisk) {
    const QByteArray broken = "[{\"id\": \"x\"";
    HomeFixture home;
    SettingsScope settings(home);
    const QString file = *PurgeHistoryStore::historyFilePath(home.dataHome());
    HomeFixture::writeBytes(file, broken);
    StorageScanner scanner(fixtureEnvironment(home));
    EXPECT_TRUE(scanner.recentPurgeRecords().isEmpty());
    EXPECT_EQ(readAll(file), broken);
}

// A history file cut short: the banner at start says what is true of what could be read.
TEST(ScannerState, AHistoryCutShortIsReportedAsItIs) {
    const QList<PurgeHistoryRecord> two = {recordOf(QUuid::createUuid(), 1), recordOf(QUuid::createUuid(), 2)};
    const QByteArray whole = encodeHistory(two);
    const qsizetype firstEnd = whole.indexOf("},{") + 1;
    const struct {
        qsizetype length;
        int readable;
        const char* banner;
    } cuts[] = {
        {firstEnd - 4, 0,
         "The undo records could not be read, so nothing can be restored from here. Items still in the Trash can be "
         "restored from the file manager."},
        {whole.size() - 4, 1, "Some undo records could not be read; the rest can still be restored."},
    };
    for (const auto& cut : cuts) {
        HomeFixture home;
        SettingsScope settings(home);
        HomeFixture::writeBytes(*PurgeHistoryStore::historyFilePath(home.dataHome()), whole.left(cut.length));
        StorageScanner scanner(fixtureEnvironment(home));
        EXPECT_EQ(scanner.recentPurgeRecords(), two.mid(0, cut.readable));
        EXPECT_EQ(scanner.lastPurgeBanner(), QString::fromUtf8(cut.banner));
    }
}

TEST(ScannerState, StaticServicesForwardToTheirEngines) {
    HomeFixture home;
    SettingsScope settings(home);
    const QString file = home.writeFile(QStringLiteral("Documents/a.bin"), 10000);
    EXPECT_EQ(StorageScanner::directorySize(QUrl::fromLocalFile(home.path(QStringLiteral("Documents"))), 5),
              HomeFixture::allocatedSize(file));
    EXPECT_EQ(StorageScanner::buildTopContentPreview(QUrl::fromLocalFile(file)),
              QStringList{QStringLiteral("Single file: a.bin")});
    UserDefaults::setString(QString::fromLatin1(DefaultLocale::languageSettingKey), QStringLiteral("ja"));
    EXPECT_EQ(StorageScanner::bi(QStringLiteral("a"), QStringLiteral("b"), std::nullopt, QStringLiteral("c")),
              QStringLiteral("c"));
}

}  // namespace
