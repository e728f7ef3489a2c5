#include <gtest/gtest.h>


#include "core/ignore/IgnoreListManager.h"
#include "platform/UserDefaults.h"

namespace {

const QString kKey = QStringLiteral("Kestrale.IgnoredPaths");

QUrl file(const QString& path) { return QUrl::fromLocalFile(path); }

// Counts changed() signals of one list.
struct ChangeCounter {
    explicit ChangeCounter(IgnoreListManager& list) {
        QObject::connect(&list, &IgnoreListManager::changed, [this] { ++count; });
    }
    int count = 0;
};

std::optional<QString> stored() { return UserDefaults::string(kKey); }

class IgnoreList : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::remove(kKey); }
    void TearDown() override { UserDefaults::remove(kKey); }
};

}  // namespace

TEST_F(IgnoreList, StartsEmptyAndWritesNothingUntilTheFirstChange) {
    IgnoreListManager list;
    EXPECT_TRUE(list.ignoredPaths().isEmpty());
    EXPECT_TRUE(IgnoreListManager::loadIgnoredSet().isEmpty());
    EXPECT_FALSE(stored().has_value());
    EXPECT_EQ(IgnoreListManager::storageKey(), kKey);
}

TEST_F(IgnoreList, BatchesGoToTheFrontInTheirOwnOrder) {
    IgnoreListManager list;
    ChangeCounter changed(list);
    list.addIgnored(file("/h/X"));
    list.addIgnoredBatch({file("/h/A"), file("/h/B"), file("/h/C")});
    EXPECT_EQ(list.ignoredPaths(), (QStringList{"/h/A", "/h/B", "/h/C", "/h/X"}));
    list.addIgnoredBatch({file("/h/B"), file("/h/D"), file("/h/D/")});
    EXPECT_EQ(list.ignoredPaths(), (QStringList{"/h/D", "/h/A", "/h/B", "/h/C", "/h/X"}));
    EXPECT_EQ(changed.count, 3);

    EXPECT_EQ(stored(), QString(R"(["\/h\/D","\/h\/A","\/h\/B","\/h\/C","\/h\/X"])"));
    EXPECT_EQ(IgnoreListManager().ignoredPaths(), list.ignoredPaths());
    EXPECT_EQ(IgnoreListManager::loadIgnoredSet(),
              (QSet<QString>{"/h/A", "/h/B", "/h/C", "/h/D", "/h/X"}));
}

TEST_F(IgnoreList, AddsStandardisedPathsOnceAndSkipsWhatIsNoPath) {
    IgnoreListManager list;
    list.addIgnored(file("/Users/u/Library/../Library/Caches"));
    EXPECT_EQ(list.ignoredPaths(), QStringList{"/Users/u/Library/Caches"});

    // Already listed: nothing is written, so a removed key stays removed.
    UserDefaults::remove(kKey);
    ChangeCounter changed(list);
    list.addIgnored(file("/Users/u/Library/Caches/"));
    list.addIgnoredBatch({file("/Users/u/Library/Caches"), QUrl(), QUrl("https://example.com/a")});
    list.addIgnored(QUrl());
    EXPECT_FALSE(stored().has_value());
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(list.ignoredPaths(), QStringList{"/Users/u/Library/Caches"});
}

TEST_F(IgnoreList, RemovingAndResettingAlwaysWrite) {
    IgnoreListManager list;
    list.addIgnoredBatch({file("/a"), file("/b")});
    UserDefaults::remove(kKey);
    list.removeIgnored("/not/listed");
    EXPECT_EQ(stored(), QString(R"(["\/a","\/b"])"));
    list.removeIgnored("/a/");  // exact text only
    EXPECT_EQ(list.ignoredPaths(), (QStringList{"/a", "/b"}));
    list.removeIgnored("/a");
    EXPECT_EQ(list.ignoredPaths(), QStringList{"/b"});
    list.resetAll();
    EXPECT_TRUE(list.ignoredPaths().isEmpty());
    EXPECT_EQ(stored(), QString("[]"));
}

TEST_F(IgnoreList, ABadStoredValueReadsEmptyAndStaysUntilTheNextChange) {
    const QVariant bad[] = {QVariant("not json"), QVariant(R"({"a":"\/x"})"), QVariant(R"(["\/a", 5])"),
                            QVariant(R"(["\/a")"), QVariant(42), QVariant("")};
    for (const QVariant& value : bad) {
        UserDefaults::setValue(kKey, value);
        IgnoreListManager list;
        EXPECT_TRUE(list.ignoredPaths().isEmpty()) << value.toString().toStdString();
        EXPECT_TRUE(IgnoreListManager::loadIgnoredSet().isEmpty()) << value.toString().toStdString();
        EXPECT_EQ(UserDefaults::value(kKey), value);
        list.addIgnored(file("/new"));
        EXPECT_EQ(stored(), QString(R"(["\/new"])"));
    }
}

TEST_F(IgnoreList, StoredTextSurvivesTheSettingsFile) {
    const QStringList awkward = {"/h/quote\"d", "/h/comma, semi; equals=", "/h/back\\slash", "/h/文件 夹",
                                 "/h/@at", "/h/#hash"};
    IgnoreListManager list;
    QList<QUrl> urls;
    for (const QString& p : awkward) urls << file(p);
    list.addIgnoredBatch(urls);
    EXPECT_EQ(IgnoreListManager().ignoredPaths(), awkward);
}

TEST_F(IgnoreList, ReloadPicksUpAnotherWriter) {
    IgnoreListManager list;
    ChangeCounter changed(list);
    UserDefaults::setString(kKey, R"(["\/z","/y","\/z"])");
    list.reloadFromStorage();
    EXPECT_EQ(list.ignoredPaths(), (QStringList{"/z", "/y", "/z"}));  // as stored
    EXPECT_EQ(changed.count, 1);
}

TEST(IgnoreMatching, CoversAnEntryAndWhatLiesBelowIt) {
    const QSet<QString> set = {"/Users/u/Downloads", "/Users/u/Cache/", "/Users/u/odd/../plain"};
    const struct {
        const char* path;
        bool ignored;
    } cases[] = {
        {"/Users/u/Downloads", true},
        {"/Users/u/Downloads/old.zip", true},
        {"/Users/u/Downloads/a/b/c", true},
        {"/Users/u/Downloads2", false},
        {"/Users/u/Download", false},
        {"/Users/u/x/../Downloads/y", true},
        {"/Users/u/Cache/file", true},
        {"/Users/u/CacheX", false},
        {"/Users/u/Cache", false},  // an entry with a trailing "/" covers what lies below it only
        {"/Users/u/odd/../plain", true},  // the plain path as listed
        {"/Users/u/plain", false},
        {"/Users/u", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IgnoreListManager::isIgnored(QUrl::fromLocalFile(c.path), set), c.ignored) << c.path;
    }
    EXPECT_FALSE(IgnoreListManager::isIgnored(QUrl::fromLocalFile("/Users/u/Downloads"), {}));
    // An empty entry is not a path and covers nothing; a root entry covers everything.
    EXPECT_FALSE(IgnoreListManager::isIgnored(QUrl::fromLocalFile("/a"), {QString()}));
    EXPECT_TRUE(IgnoreListManager::isIgnored(QUrl::fromLocalFile("/a"), {"/"}));
}

TEST(IgnoreShared, IsOneInstance) {
    EXPECT_EQ(&IgnoreListManager::shared(), &IgnoreListManager::shared());
}
