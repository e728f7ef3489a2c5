#include <gtest/gtest.h>

#include <QFileInfo>

#include "DesktopHomeFixture.h"
#include "QStringPrinting.h"
#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"
#include "rules/shared/OfferablePlace.h"
#include "scan/apps/CardOfferedCaches.h"

namespace {

using DesktopTest::block;
using DesktopTest::fillAt;

// A home whose folders hold files of whole blocks, so every figure is a count of blocks.
struct Home {
    HomeFixture fixture;
    QString path(const QString& relative) const { return fixture.path(relative); }
    QUrl at(const QString& relative) const { return QUrl::fromLocalFile(path(relative)); }
    void fill(const QString& relative, qint64 blocks) const { fillAt(path(relative), blocks); }

    QStringList relative(const QList<QUrl>& urls) const {
        QStringList list;
        for (const QUrl& url : urls) list << url.toLocalFile().mid(fixture.home().size() + 1);
        return list;
    }
    QStringList relative(const QList<CardOfferedPlace>& places) const {
        QList<QUrl> urls;
        for (const CardOfferedPlace& place : places) urls << place.url;
        return relative(urls);
    }

    SafeCacheRuleCard card(const QString& title, const QList<std::pair<QString, qint64>>& places) const {
        SafeCacheRuleCard c;
        c.id = "card-" + title;
        c.title = title;
        for (const auto& [relativePath, blocks] : places) {
            CacheSubItem item;
            item.url = at(relativePath);
            item.id = item.url.path();
            item.sizeBytes = blocks * block;
            c.subItems.append(item);
        }
        return c;
    }

    // An application as the scan lists it; its figures are given in blocks.
    InstalledAppItem app(const QString& name, const QString& id, const QStringList& caches, qint64 cacheBlocks,
                         const QStringList& data = {}, qint64 dataBlocks = 0) const {
        InstalledAppItem a;
        a.id = "/usr/share/applications/" + id + ".desktop";
        a.appURL = QUrl::fromLocalFile(a.id);
        a.name = name;
        a.bundleId = id;
        a.packageName = id;
        a.origin = AppOrigin::systemPackage;
        a.appSizeBytes = 100'000'000;
        for (const QString& c : caches) a.orphanURLs << at(c);
        a.orphanSizeBytes = cacheBlocks * block;
        for (const QString& d : data) a.leftoverURLs << at(d);
        a.leftoverSizeBytes = dataBlocks * block;
        return a;
    }
};

qint64 measured(const QUrl& url) { return DirectoryMeasure::directorySize(url, CardOfferedCaches::kRemeasureDepth); }

}  // namespace

// Which card places an application shows, which of its own caches it keeps, and what it still counts.
TEST(CardOfferedCaches, TheCardOwnsWhatItOffersAndTheApplicationShowsIt) {
    const Home h;
    // Chromium's cache folder: the card offers its disk cache (160 blocks); a crash folder and a storage
    // folder beside it (240 blocks) are nobody else's.
    h.fill(".cache/chromium/Default/Cache/data_0", 160);
    h.fill(".cache/chromium/Default/Storage/s", 120);
    h.fill(".cache/chromium/Crashpad/report", 120);
    h.fill(".cache/chromium-extra/x", 100);
    h.fill(".config/chromium/Default/GPUCache/g", 30);
    h.fill(".config/chromium/Default/Preferences", 50);
    h.fill(".cache/slack/s", 20);
    h.fill(".config/Code/Cache/c", 9);
    h.fill(".config/Code/User/u", 60);
    h.fill(".cache/notes/n", 11);
    const QList<SafeCacheRuleCard> cards = {
        h.card("Browser", {{".cache/chromium/Default/Cache", 160}, {".config/chromium/Default/GPUCache", 30},
                           {".cache/mozilla/firefox/p.default-esr/cache2", 50}, {".cache/chromium2/Default/Cache", 7}}),
        h.card("PerApp", {{".cache/slack", 20}, {".config/Code/Cache", 9}}),
    };
    const struct {
        const char* what;
        InstalledAppItem app;
        QStringList offered;     // card places it shows
        QStringList keptCaches;  // what a slimming of its row takes
        qint64 cacheBlocks;      // measured again when a card took something
        qint64 dataBlocks;       // what a removal takes of its data folders, card places inside included
    } cases[] = {
        {"its cache folder holds the card's place: the rest stays on the row; its settings hold another",
         h.app("Chromium", "chromium", {".cache/chromium", ".cache/chromium-extra"}, 500, {".config/chromium"}, 80),
         {".cache/chromium/Default/Cache", ".config/chromium/Default/GPUCache"},
         {".cache/chromium/Crashpad", ".cache/chromium/Default/Storage", ".cache/chromium-extra"}, 340, 80},
        {"known by name only: Firefox ESR's cache lies under mozilla",
         h.app("Firefox ESR", "firefox-esr", {}, 0), {".cache/mozilla/firefox/p.default-esr/cache2"}, {}, 0, 0},
        {"its cache folder is the card's place itself",
         h.app("Slack", "slack", {".cache/slack"}, 20, {".config/Slack"}, 10), {".cache/slack"}, {}, 0, 10},
        {"its web cache inside its settings is the card's, yet a removal takes it with the settings",
         h.app("Visual Studio Code", "code", {".config/Code/Cache"}, 9, {".config/Code"}, 60), {".config/Code/Cache"},
         {}, 0, 69},
        {"a name that only begins like a known one is not that application; what no card holds is not measured again",
         h.app("Chromium2 Notes", "chromium2-notes", {".cache/notes"}, 12), {}, {".cache/notes"}, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<InstalledAppItem> apps{c.app};
        CardOfferedCaches::handOver(apps, cards, measured);
        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(h.relative(apps[0].cardOfferedPlaces), c.offered);
        EXPECT_EQ(h.relative(apps[0].orphanURLs), c.keptCaches);
        EXPECT_EQ(apps[0].orphanSizeBytes, c.cacheBlocks * block);
        EXPECT_EQ(apps[0].leftoverSizeBytes, c.dataBlocks * block);
    }
}

// A cache folder a card offers in part: what is left of it stays on the row when it is worth listing,
// measured without the card's places; inside a data folder, the removal's figure keeps the card's part.
TEST(CardOfferedCaches, TheRestOfACacheFolderACardOffersInPartStaysOnTheRow) {
    Home h;
    const QList<SafeCacheRuleCard> cards = {
        h.card("Browser", {{".cache/big/Default/Cache", 100}, {".cache/small/Default/Cache", 100},
                           {".cache/linked/Default/Cache", 100}, {".config/Editor/Cache/Cache_Data", 100}})};
    h.fill(".cache/big/Default/Cache/d", 100);
    h.fill(".cache/big/Default/Media Cache/m", 40);
    h.fill(".cache/big/Crashpad/r", 40);
    // A part must pass the test every offered place passes: a link to a user folder is not offered.
    h.fill("Documents/letter", 40);
    h.fixture.symlink(h.path("Documents"), ".cache/big/Saved");
    // What is left is below the floor every application cache passes: not listed.
    h.fill(".cache/small/Default/Cache/d", 100);
    h.fill(".cache/small/Crashpad/r", 10);
    // The card's place lies behind a link: the link is not entered, the rest beside it is listed.
    h.fill(".elsewhere/Cache/d", 100);
    h.fill(".elsewhere/mine", 70);
    h.fixture.symlink(h.path(".elsewhere"), ".cache/linked/Default");
    h.fill(".cache/linked/GPUCache/g", 80);
    // An editor's web cache inside its settings, offered in part.
    h.fill(".config/Editor/Cache/Cache_Data/d", 100);
    h.fill(".config/Editor/Cache/index", 70);
    h.fill(".config/Editor/User/u", 30);

    const struct {
        const char* what;
        InstalledAppItem app;
        QStringList keptCaches;
        qint64 cacheBlocks;
        qint64 dataBlocks;
    } cases[] = {
        {"the rest, in parts", h.app("Big", "big", {".cache/big"}, 180), {".cache/big/Crashpad", ".cache/big/Default/Media Cache"},
         80, 0},
        {"a rest too small to list", h.app("Small", "small", {".cache/small"}, 110), {}, 0, 0},
        {"a link on the way", h.app("Linked", "linked", {".cache/linked"}, 80), {".cache/linked/GPUCache"}, 80, 0},
        {"inside a data folder", h.app("Editor", "editor", {".config/Editor/Cache"}, 170, {".config/Editor"}, 30),
         {".config/Editor/Cache/index"}, 70, 130},
    };
    const ExtendedRulesEngine::OfferablePlaces offerable(h.fixture.home(), {h.path("Documents")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<InstalledAppItem> apps{c.app};
        CardOfferedCaches::handOver(apps, cards, measured, [&](const QString& path) { return offerable.mayOffer(path); });
        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(h.relative(apps[0].orphanURLs), c.keptCaches);
        EXPECT_EQ(apps[0].orphanSizeBytes, c.cacheBlocks * block);
        EXPECT_EQ(apps[0].leftoverSizeBytes, c.dataBlocks * block);
        EXPECT_EQ(apps[0].cardOfferedPlaces.size(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(h.path("Documents/letter")));
}

// Leftovers of an uninstalled application that a card wholly offers leave the list; the rest is ordered
// again by what each entry still counts.
TEST(CardOfferedCaches, EntriesLeftWithNothingGoAndTheOrderFollowsTheNewTotals) {
    const Home h;
    h.fill(".cache/big/x", 500);
    h.fill(".cache/small/x", 50);
    const QList<SafeCacheRuleCard> cards = {h.card("PerApp", {{".cache/gone", 20}, {".cache/big", 500}})};
    InstalledAppItem gone = h.app("gone", "gone", {".cache/gone"}, 20);
    gone.isUninstalledOrphan = true;
    gone.appSizeBytes = 0;
    InstalledAppItem big = h.app("Big", "big", {".cache/big"}, 500);
    big.appSizeBytes = 10;
    InstalledAppItem small = h.app("Small", "small", {".cache/small"}, 50);
    small.appSizeBytes = 10;
    QList<InstalledAppItem> apps{big, gone, small};
    CardOfferedCaches::handOver(apps, cards, measured);
    QStringList names;
    for (const InstalledAppItem& a : apps) names << a.name;
    EXPECT_EQ(names, (QStringList{"Small", "Big"}));
    EXPECT_EQ(apps[1].cardOfferedPlaces.size(), 1);
    EXPECT_EQ(apps[1].cardOfferedPlaces[0].cardTitle, "PerApp");
    EXPECT_EQ(apps[1].cardOfferedPlaces[0].sizeBytes, 500 * block);
}

// What an application row offers passes the test every card place passes, for what it holds too: the
// cookies, site data and saved passwords of a browser or Electron profile kept in a cache folder stay
// where they are, and so does the rest of that profile (its account passwords, settings, sessions and
// the journals of its databases): in a folder that holds such data only the web engine's own caches are
// offered; the parts of the cache folder beside the profile are offered as they are.
TEST(CardOfferedCaches, ProfileDataInACacheFolderIsNeverOfferedWithTheRow) {
    // What a Chromium or Electron profile keeps, as files of three blocks each.
    const QStringList profileData{"Cookies",
                                  "History",
                                  "Login Data",
                                  "Web Data",
                                  "Preferences",
                                  "Network/Cookies",
                                  "Local Storage/leveldb/000003.log",
                                  "IndexedDB/https_site_0.indexeddb.leveldb/000004.log",
                                  "Session Storage/000005.log"};
    const struct {
        const char* what;
        QString cache;                              // the application's cache folder
        QString profile;                            // a folder holding the profile's data, if any
        QList<std::pair<QString, qint64>> files;    // everything else, in blocks
        QStringList secrets;                        // other files that must stay
        QList<std::pair<QString, qint64>> offered;  // card places
        QStringList kept;                           // what a clean of the row may take
    } cases[] = {
        {"a profile whose disk caches a card offers: the rest beside them holds its data",
         ".cache/chromium",
         ".cache/chromium/Default",
         {{".cache/chromium/Default/Cache/d", 80},
          {".cache/chromium/Default/Code Cache/c", 80},
          {".cache/chromium/Default/Media Cache/m", 50},
          {".cache/chromium/Crashpad/r", 30}},
         {},
         {{".cache/chromium/Default/Cache", 80}, {".cache/chromium/Default/Code Cache", 80}},
         {".cache/chromium/Crashpad", ".cache/chromium/Default/Media Cache"}},
        {"a browser started with its data folder in the cache folder: no part of it is a card's",
         ".cache/chromium",
         ".cache/chromium/Work/Default",
         {{".cache/chromium/Work/Default/Cache/Cache_Data/d", 60},
          {".cache/chromium/Work/Default/GPUCache/g", 40},
          {".cache/chromium/Default/Cache/d", 80}},
         {".cache/chromium/Work/Local State",
          ".cache/chromium/Work/Safe Browsing/list",
          ".cache/chromium/Work/Default/Login Data For Account",
          ".cache/chromium/Work/Default/Cookies-journal",
          ".cache/chromium/Work/Default/Secure Preferences",
          ".cache/chromium/Work/Default/Bookmarks",
          ".cache/chromium/Work/Default/Sessions/Session_1",
          ".cache/chromium/Work/Default/Extension State/000003.log",
          ".cache/chromium/Work/Default/Network/Network Persistent State"},
         {{".cache/chromium/Default/Cache", 80}},
         {".cache/chromium/Work/Default/Cache", ".cache/chromium/Work/Default/GPUCache"}},
        {"an Electron application's cache folder that no card touches, with a partition's storage",
         ".cache/Notes",
         ".cache/Notes/Partitions/main",
         {{".cache/Notes/Cache/c", 60}, {".cache/Notes/Partitions/main/Cache/c", 40}},
         {},
         {},
         {".cache/Notes/Cache", ".cache/Notes/Partitions/main/Cache"}},
        {"a credential store deep inside a cache folder",
         ".cache/tool",
         {},
         {{".cache/tool/blob", 100}, {".cache/tool/a/b/c/Cache/x", 100}},
         {".cache/tool/a/b/c/Secrets/token", ".cache/tool/a/b/c/index", ".cache/tool/a/notes"},
         {},
         {".cache/tool/a/b/c/Cache", ".cache/tool/blob"}},
        {"a profile kept directly in the cache folder: only its caches are offered",
         ".cache/Chat",
         ".cache/Chat",
         {{".cache/Chat/Code Cache/js/c", 80}, {".cache/Chat/GPUCache/g", 40}},
         {".cache/Chat/Local State", ".cache/Chat/blob_storage/b", ".cache/Chat/config.json"},
         {},
         {".cache/Chat/Code Cache", ".cache/Chat/GPUCache"}},
        {"what is left once the profile stays is too small to list",
         ".cache/chromium",
         ".cache/chromium/Work/Default",
         {{".cache/chromium/Work/Default/GPUCache/g", 1}},
         {".cache/chromium/Work/Local State"},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Home h;
        QStringList mustStay = c.secrets;
        for (const QString& file : profileData) {
            if (!c.profile.isEmpty()) mustStay << c.profile + "/" + file;
        }
        for (const QString& file : mustStay) h.fill(file, 3);
        for (const auto& [file, blocks] : c.files) h.fill(file, blocks);
        // A card place of another application's, so that the list of cards is never empty.
        const QList<SafeCacheRuleCard> cards = {
            h.card("Browser", c.offered + QList<std::pair<QString, qint64>>{{".cache/other/Cache", 1}})};
        QList<InstalledAppItem> apps{h.app("Some App", "some-app", {c.cache}, 1000)};
        CardOfferedCaches::handOver(apps, cards, measured);

        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(h.relative(apps[0].orphanURLs), c.kept);
        qint64 keptBytes = 0;
        for (const QString& part : c.kept) keptBytes += measured(h.at(part));
        EXPECT_EQ(apps[0].orphanSizeBytes, keptBytes);
        for (const QString& file : mustStay) {
            for (const QUrl& part : apps[0].orphanURLs) {
                EXPECT_FALSE(Paths::isSameOrInside(h.path(file), part.toLocalFile())) << qPrintable(file);
            }
        }
    }
}
