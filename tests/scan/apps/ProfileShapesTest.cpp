// A browser, Electron or Gecko profile kept in a folder that some list offers is never offered whole, by
// a card or by an application's row: the same look inside decides for both. Of such a folder only the
// engines' own caches, directly in the profile's folders, and what lies beside the profile are offered.
#include <gtest/gtest.h>

#include "DesktopHomeFixture.h"
#include "QStringPrinting.h"
#include "core/measure/DirectoryMeasure.h"
#include "platform/Paths.h"
#include "rules/assembly/ScenarioCards.h"
#include "scan/apps/CardOfferedCaches.h"

namespace {

using DesktopTest::fillAt;

struct Shape {
    const char* what;
    QString folder;          // the folder a card or an application's row offers
    QStringList profile;     // files of the profile's (a few blocks each): none of them may be offered
    QStringList rest;        // files that may be offered (1,000 blocks each, so that every list keeps them)
    QStringList rowOffers;   // what the application's row offers of the folder
};

const QList<Shape>& shapes() {
    static const QList<Shape> list = {
        {"a Chromium data folder as a direct child of the cache home",
         ".cache/Work",
         {"Local State", "First Run", "Default/Cookies", "Default/Login Data", "Default/History",
          "Default/Preferences", "Default/Bookmarks"},
         {"Default/Cache/Cache_Data/d", "Default/Code Cache/js/c"},
         {".cache/Work/Default/Cache", ".cache/Work/Default/Code Cache"}},
        {"an Electron profile in a Flatpak's cache folder",
         ".var/app/com.example.Chat/cache",
         {"Chat/Cookies", "Chat/Preferences", "Chat/Local Storage/leveldb/000003.log", "Chat/config.json"},
         {"Chat/Cache/Cache_Data/d", "Chat/GPUCache/g", "fontconfig/f"},
         {".var/app/com.example.Chat/cache/Chat/Cache", ".var/app/com.example.Chat/cache/Chat/GPUCache",
          ".var/app/com.example.Chat/cache/fontconfig"}},
        {"a profile seven levels deep",
         ".cache/Tool",
         {"a/b/c/d/e/f/Profile/Cookies", "a/b/c/d/e/f/Profile/Login Data", "a/b/c/d/e/f/Profile/Sessions/s"},
         {"blob/b", "a/b/c/d/e/f/Profile/Cache/x"},
         {".cache/Tool/a/b/c/d/e/f/Profile/Cache", ".cache/Tool/blob"}},
        {"folders named Cache in a site's and an extension's storage",
         ".cache/Site",
         {"Default/Cookies", "Default/Preferences",
          "Default/Storage/ext/abcdefgh/def/Local Storage/leveldb/1.log",
          "Default/Storage/ext/abcdefgh/def/Cache/Cache_Data/e", "Default/Extensions/abcdefgh/1.0/History/h",
          "Default/Extensions/abcdefgh/1.0/Cache/c", "Default/File System/000/p/IndexedDB/i",
          "Default/File System/000/p/Cache/f"},
         {"Default/Cache/Cache_Data/d"},
         {".cache/Site/Default/Cache"}},
        {"a Chromium data folder at the root of an application's cache folder",
         ".cache/Browser",
         {"Local State", "First Run", "Safe Browsing/list", "Default/Cookies", "Default/Preferences"},
         {"Default/Cache/Cache_Data/d", "GrShaderCache/g"},
         {".cache/Browser/Default/Cache", ".cache/Browser/GrShaderCache"}},
        {"a Gecko profile",
         ".cache/Mail",
         {"profile.default/cookies.sqlite", "profile.default/logins.json", "profile.default/key4.db",
          "profile.default/places.sqlite", "profile.default/prefs.js", "profile.default/storage/default/site/s",
          "profile.default/extensions.json"},
         {"profile.default/cache2/entries/e", "profile.default/startupCache/s", "updates/u"},
         {".cache/Mail/profile.default/cache2", ".cache/Mail/profile.default/startupCache", ".cache/Mail/updates"}},
    };
    return list;
}

// Writes the shape into the home: the profile's files, then the rest.
void write(const HomeFixture& home, const Shape& shape) {
    for (const QString& file : shape.profile) fillAt(home.path(shape.folder + "/" + file), 3);
    for (const QString& file : shape.rest) fillAt(home.path(shape.folder + "/" + file), 1000);
}

// The profile's files that `place` is, or holds.
QStringList profileFilesIn(const HomeFixture& home, const Shape& shape, const QString& place) {
    QStringList taken;
    for (const QString& file : shape.profile) {
        if (Paths::isSameOrInside(home.path(shape.folder + "/" + file), place)) taken << file;
    }
    return taken;
}

}  // namespace

TEST(ProfileShapes, NoCardOffersAProfileWhole) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        HomeFixture home;
        write(home, shape);
        const QList<SafeCacheRuleCard> cards =
            ScanRulesEngine::scanScenarioCards(QUrl::fromLocalFile(home.home()), {}, {});
        for (const SafeCacheRuleCard& card : cards) {
            for (const CacheSubItem& item : card.subItems) {
                EXPECT_EQ(profileFilesIn(home, shape, item.url.toLocalFile()), QStringList())
                    << qPrintable(card.id + " offers " + item.url.toLocalFile());
            }
        }
    }
}

TEST(ProfileShapes, AnApplicationsRowOffersOnlyTheEnginesCachesAndWhatLiesBeside) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        HomeFixture home;
        write(home, shape);
        InstalledAppItem app;
        app.id = "/usr/share/applications/some-app.desktop";
        app.appURL = QUrl::fromLocalFile(app.id);
        app.name = "Some App";
        app.origin = AppOrigin::systemPackage;
        app.appSizeBytes = 100'000'000;
        app.orphanURLs = {QUrl::fromLocalFile(home.path(shape.folder))};
        app.orphanSizeBytes = 1;
        QList<InstalledAppItem> apps{app};
        CardOfferedCaches::handOver(apps, {}, [](const QUrl& url) {
            return DirectoryMeasure::directorySize(url, CardOfferedCaches::kRemeasureDepth);
        });

        ASSERT_EQ(apps.size(), 1);
        QStringList offered;
        for (const QUrl& url : apps[0].orphanURLs) {
            offered << url.toLocalFile().mid(home.home().size() + 1);
            EXPECT_EQ(profileFilesIn(home, shape, url.toLocalFile()), QStringList()) << qPrintable(url.toLocalFile());
        }
        EXPECT_EQ(offered, shape.rowOffers);
    }
}

// A package store names its entries after the packages in it: a Gradle, Cargo or conda package whose
// name holds "credential" or "keyring" is a package, and the store stays offered. A profile's own data
// files still keep a store from being offered whole, and an application's cache folder holding a
// keyring stays off its card.
TEST(ProfileShapes, APackageNamedLikeACredentialStoreLeavesItsStoreOffered) {
    struct Case {
        const char* what;
        QString file;    // written into the home
        QString place;   // the card place it lies in
        bool offered;
    };
    const QList<Case> cases = {
        {"a Gradle artifact", ".gradle/caches/modules-2/files-2.1/com.google.auth/google-auth-library-credentials/1.0/a.jar",
         ".gradle/caches", true},
        {"a Cargo crate", ".cargo/registry/cache/index.crates.io-6f17d22bba15001f/aws-credential-types-1.1.8.crate",
         ".cargo/registry/cache", true},
        {"a conda package", ".conda/pkgs/keyring-24.3.0/info/index.json", ".conda/pkgs", true},
        {"a Chromium profile kept in a package store", ".gradle/caches/profile/Default/Cookies", ".gradle/caches", false},
        {"a keyring in an application's cache folder", ".cache/SomeApp/keyrings/login.keyring", ".cache/SomeApp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        fillAt(home.path(c.file), 1000);
        fillAt(home.path(c.place + "/other/blob"), 1000);
        const QList<SafeCacheRuleCard> cards =
            ScanRulesEngine::scanScenarioCards(QUrl::fromLocalFile(home.home()), {}, {});
        bool found = false;
        for (const SafeCacheRuleCard& card : cards) {
            for (const CacheSubItem& item : card.subItems) {
                if (Paths::isSameOrInside(home.path(c.file), item.url.toLocalFile())) found = true;
            }
        }
        EXPECT_EQ(found, c.offered);
    }
}
