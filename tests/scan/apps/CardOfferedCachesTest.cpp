#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "scan/apps/CardOfferedCaches.h"

namespace {

const QString H = QStringLiteral("/home/al");
QUrl at(const QString& relative) { return QUrl::fromLocalFile(H + "/" + relative); }

SafeCacheRuleCard card(const QString& title, const QList<std::pair<QString, qint64>>& places) {
    SafeCacheRuleCard c;
    c.id = "card-" + title;
    c.title = title;
    for (const auto& [path, bytes] : places) {
        CacheSubItem item;
        item.url = at(path);
        item.id = item.url.path();
        item.sizeBytes = bytes;
        c.subItems.append(item);
    }
    return c;
}

InstalledAppItem app(const QString& name, const QString& id, const QStringList& caches, qint64 cacheBytes,
                     const QStringList& data = {}, qint64 dataBytes = 0) {
    InstalledAppItem a;
    a.id = "/usr/share/applications/" + id + ".desktop";
    a.appURL = QUrl::fromLocalFile(a.id);
    a.name = name;
    a.bundleId = id;
    a.packageName = id;
    a.origin = AppOrigin::systemPackage;
    a.appSizeBytes = 100'000'000;
    for (const QString& c : caches) a.orphanURLs << at(c);
    a.orphanSizeBytes = cacheBytes;
    for (const QString& d : data) a.leftoverURLs << at(d);
    a.leftoverSizeBytes = dataBytes;
    return a;
}

QStringList paths(const QList<CardOfferedPlace>& places) {
    QStringList list;
    for (const CardOfferedPlace& place : places) list << place.url.toLocalFile().mid(H.size() + 1);
    return list;
}
QStringList paths(const QList<QUrl>& urls) {
    QStringList list;
    for (const QUrl& url : urls) list << url.toLocalFile().mid(H.size() + 1);
    return list;
}

}  // namespace

// Which card places an application shows, which of its own caches it keeps, and what it still counts.
TEST(CardOfferedCaches, TheCardOwnsWhatItOffersAndTheApplicationShowsIt) {
    const QList<SafeCacheRuleCard> cards = {
        card("Browser", {{".cache/chromium/Default/Cache", 40}, {".config/chromium/Default/GPUCache", 30},
                         {".cache/mozilla/firefox/p.default-esr/cache2", 50}, {".cache/chromium2/Default/Cache", 7}}),
        card("PerApp", {{".cache/slack", 20}, {".config/Code/Cache", 9}}),
    };
    const struct {
        const char* what;
        InstalledAppItem app;
        QStringList offered;      // card places it shows
        QStringList keptCaches;   // its own caches left
        qint64 cacheBytes;        // after measuring the rest again (each kept cache measures 5)
        qint64 dataBytes;         // what a removal takes of its data folders, card places inside included
    } cases[] = {
        {"its cache folder holds the card's places; its settings hold another",
         app("Chromium", "chromium", {".cache/chromium", ".cache/chromium-extra"}, 100, {".config/chromium"}, 80),
         {".cache/chromium/Default/Cache", ".config/chromium/Default/GPUCache"}, {".cache/chromium-extra"}, 5, 80},
        {"known by name only: Firefox ESR's cache lies under mozilla",
         app("Firefox ESR", "firefox-esr", {}, 0), {".cache/mozilla/firefox/p.default-esr/cache2"}, {}, 0, 0},
        {"its cache folder is the card's place itself",
         app("Slack", "slack", {".cache/slack"}, 20, {".config/Slack"}, 10), {".cache/slack"}, {}, 0, 10},
        {"its web cache inside its settings is the card's, yet a removal takes it with the settings",
         app("Visual Studio Code", "code", {".config/Code/Cache"}, 9, {".config/Code"}, 60), {".config/Code/Cache"}, {},
         0, 65},
        {"a name that only begins like a known one is not that application",
         app("Chromium2 Notes", "chromium2-notes", {".cache/notes"}, 11), {}, {".cache/notes"}, 11, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<InstalledAppItem> apps{c.app};
        CardOfferedCaches::handOver(apps, cards, [](const QUrl&) { return qint64{5}; });
        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(paths(apps[0].cardOfferedPlaces), c.offered);
        EXPECT_EQ(paths(apps[0].orphanURLs), c.keptCaches);
        EXPECT_EQ(apps[0].orphanSizeBytes, c.cacheBytes);
        EXPECT_EQ(apps[0].leftoverSizeBytes, c.dataBytes);
    }
}

// Leftovers of an uninstalled application that a card wholly offers leave the list; the rest is ordered
// again by what each entry still counts.
TEST(CardOfferedCaches, EntriesLeftWithNothingGoAndTheOrderFollowsTheNewTotals) {
    const QList<SafeCacheRuleCard> cards = {card("PerApp", {{".cache/gone", 20}, {".cache/big", 500}})};
    InstalledAppItem gone = app("gone", "gone", {".cache/gone"}, 20);
    gone.isUninstalledOrphan = true;
    gone.appSizeBytes = 0;
    InstalledAppItem big = app("Big", "big", {".cache/big"}, 500);
    big.appSizeBytes = 10;
    InstalledAppItem small = app("Small", "small", {".cache/small"}, 50);
    small.appSizeBytes = 10;
    QList<InstalledAppItem> apps{big, gone, small};
    CardOfferedCaches::handOver(apps, cards, [](const QUrl&) { return qint64{50}; });
    QStringList names;
    for (const InstalledAppItem& a : apps) names << a.name;
    EXPECT_EQ(names, (QStringList{"Small", "Big"}));
    EXPECT_EQ(apps[1].cardOfferedPlaces.size(), 1);
    EXPECT_EQ(apps[1].cardOfferedPlaces[0].cardTitle, "PerApp");
    EXPECT_EQ(apps[1].cardOfferedPlaces[0].sizeBytes, 500);
}
