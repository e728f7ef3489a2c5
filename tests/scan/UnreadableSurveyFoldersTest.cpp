// A folder the survey or the Trash measurement cannot read hides its files: each result counts such
// folders, so that the window can say its figures are incomplete. Walks run as an ordinary user (see
// UnreadableTree), since root reads every folder whatever its mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "ForkedChild.h"
#include "UnreadableTree.h"
#include "platform/text/Decimal.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "scan/survey/HomeFileSurvey.h"
#include "scan/survey/SurveyWalk.h"

namespace {

// "<files seen, comma-separated> | <unreadable folders>" of one walk, as an ordinary user saw it.
QByteArray walked(const QString& root) {
    QStringList seen;
    qint64 unreadable = 0;
    SurveyWalk::walkRoot(
        QFile::encodeName(root).toStdString(), {},
        [&](const SurveyWalk::WalkedFile& file) {
            seen << QFile::decodeName(QByteArray(file.path.data(), qsizetype(file.path.size()))).mid(root.size() + 1);
        },
        &unreadable);
    return (seen.join(u',') + QStringLiteral(" | ") + Decimal::text(unreadable)).toUtf8();
}

}  // namespace

TEST(UnreadableSurveyFolders, TheSurveyWalkCountsTheFoldersItWantedToListButCouldNot) {
    UnreadableTree tree;
    ASSERT_TRUE(tree.isValid());
    tree.writeFile("Docs/open/a.bin", 4096);
    tree.writeFile("Docs/locked/b.bin", 4096);
    tree.writeFile("Docs/locked/inner/c.bin", 4096);  // inside a locked folder: never seen, never counted
    tree.writeFile("Docs/sub/also-locked/d.bin", 4096);
    tree.lock("Docs/locked");
    tree.lock("Docs/sub/also-locked");
    // Folders the survey never walks are not missed, locked or not.
    tree.lock("Docs/.hidden");
    tree.lock("Docs/node_modules");
    tree.lock("Docs/Tool.app");
    tree.lock("Docs/1/2/3/4/5/6");

    const struct {
        const char* name;
        QString root;
        QByteArray expected;
    } cases[] = {
        {"two locked folders below", tree.path("Docs"), "open/a.bin | 2"},
        {"the root itself locked", tree.path("Docs/locked"), " | 1"},
        {"nothing locked", tree.path("Docs/open"), "a.bin | 0"},
        {"no root there", tree.path("Docs/missing"), " | 0"},
    };
    for (const auto& c : cases) {
        const auto result = ForkedChild::runAsUnprivileged([&] { return walked(c.root); });
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(*result, c.expected) << c.name;
    }
}

TEST(UnreadableSurveyFolders, TheHomeSurveyAndTheTrashMeasurementCarryTheirCount) {
    UnreadableTree tree;
    ASSERT_TRUE(tree.isValid());
    const QString home = tree.mkdir("home");
    tree.writeFile("home/Downloads/setup.iso", 8192);
    tree.writeFile("home/Documents/private/diary.txt", 4096);
    tree.mkdir("home/Movies");
    tree.mkdir("home/Desktop");
    tree.lock("home/Documents/private");
    tree.lock("home/Desktop");
    tree.writeFile("Trash/files/old-project/src/main.c", 8192);
    tree.writeFile("Trash/files/old-project/secret/key", 4096);
    tree.lock("Trash/files/old-project/secret");

    const auto surveyed = ForkedChild::runAsUnprivileged([&] {
        const HomeFileSurvey::SurveyResult result = HomeFileSurvey::scanSunburstLargeFilesAndDuplicates(
            QUrl::fromLocalFile(home), home, {}, {}, {}, {}, DupKeepPolicy::preferNonDownloads);
        return Decimal::text(result.unreadableFolders).toUtf8();
    });
    ASSERT_TRUE(surveyed);
    EXPECT_EQ(*surveyed, "2") << "Documents/private and Desktop";

    const auto trash = ForkedChild::runAsUnprivileged([&] {
        const DiskOverview overview = DiskOverviewQuery::query(tree.path("Trash/files"));
        return (Decimal::text(overview.trashBytes) + u' ' + Decimal::text(overview.unreadableFolders)).toUtf8();
    });
    ASSERT_TRUE(trash);
    EXPECT_EQ(*trash, "8192 1");
}
