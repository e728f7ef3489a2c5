#include <gtest/gtest.h>

#include "CleaningHarness.h"
#include "core/text/DefaultLocale.h"
#include "platform/UserDefaults.h"
#include "ScannerTestAccess.h"

namespace {

using ScannerTest::CleaningHarness;

CacheSubItem sub(const QString& path) {
    CacheSubItem s;
    s.url = QUrl::fromLocalFile(path);
    s.id = path;
    s.isSelected = true;
    return s;
}

DuplicateFileMember member(const QString& path, qint64 modified, bool kept) {
    DuplicateFileMember m;
    m.url = QUrl::fromLocalFile(path);
    m.id = path;
    m.modifiedDate = Date{static_cast<double>(modified)};
    m.isLockedOriginal = kept;
    m.isSelectedForDelete = !kept;
    return m;
}

}  // namespace

TEST(ScannerItemActions, IgnoreAddsToTheListPrunesTheResultsAndSaysSo) {
    CleaningHarness h;
    const QString proj = h.home.path(QStringLiteral("Code/proj"));
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-x");
    card.subItems = {sub(proj + QStringLiteral("/.cache")), sub(h.home.path(QStringLiteral("Code/proj2/.cache")))};
    ScannerTestAccess(*h.scanner).setRuleCards({card});
    DuplicateFileGroup group;
    group.id = QStringLiteral("dup-1");
    group.members = {member(proj + QStringLiteral("/a"), 1, true), member(h.home.path(QStringLiteral("Downloads/a")), 3, false),
                     member(h.home.path(QStringLiteral("Desktop/a")), 2, false)};
    ScannerTestAccess(*h.scanner).setDuplicateGroups({group});
    h.scanner->setDupKeepPolicy(DupKeepPolicy::oldest);

    h.scanner->ignoreBatchAndRemoveFromResults({QUrl::fromLocalFile(proj)}, QStringLiteral("proj"));

    EXPECT_EQ(h.ignoreList.ignoredPaths(), QStringList{proj});
    ASSERT_EQ(h.scanner->ruleCards().size(), 1);
    EXPECT_EQ(h.scanner->ruleCards()[0].subItems.size(), 1);
    ASSERT_EQ(h.scanner->duplicateGroups().size(), 1);
    const auto& members = h.scanner->duplicateGroups()[0].members;
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].id, h.home.path(QStringLiteral("Desktop/a"))) << "the oldest remaining copy is kept";
    EXPECT_TRUE(members[0].isLockedOriginal);
    EXPECT_TRUE(members[1].isSelectedForDelete);
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Added \"proj\" to Permanent Ignore Whitelist"));
    EXPECT_EQ(h.scanner->lastCleaningBanner()->category(), CleaningBanner::Category::ignore);
    EXPECT_FALSE(h.scanner->isScanning());
}

TEST(ScannerItemActions, IgnoringNothingDoesNothingAndOnePathIsNamedByItsLastComponent) {
    CleaningHarness h;
    h.scanner->ignoreBatchAndRemoveFromResults({}, QStringLiteral("x"));
    EXPECT_FALSE(h.scanner->lastPurgeBanner().has_value());
    EXPECT_TRUE(h.ignoreList.ignoredPaths().isEmpty());

    h.scanner->ignorePathAndRemoveFromResults(QUrl::fromLocalFile(h.home.path(QStringLiteral("Code/node_modules"))));
    EXPECT_EQ(h.scanner->lastPurgeBanner(), QStringLiteral("Added \"node_modules\" to Permanent Ignore Whitelist"));
}

TEST(ScannerItemActions, RevealAndOpenGoToTheDesktop) {
    CleaningHarness h;
    const QUrl url = QUrl::fromLocalFile(h.home.path(QStringLiteral("Documents/a b.txt")));
    h.scanner->revealInFinder(url);
    h.scanner->openWithDefaultApp(url);
    EXPECT_EQ(h.revealed, QList<QUrl>{url});
    EXPECT_EQ(h.opened, QList<QUrl>{url});
}
