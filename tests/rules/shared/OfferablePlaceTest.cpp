#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "HomeFixture.h"
#include "rules/shared/OfferablePlace.h"

namespace {

bool mayOffer(const QString& path, const QString& home, const QStringList& userFolders, uid_t uid) {
    return ExtendedRulesEngine::OfferablePlaces(home, userFolders, uid).mayOffer(path);
}

}  // namespace

TEST(OfferablePlace, OnlyPlacesInsideTheHomeHoldingNoUserFolderAndOwnedByTheUserAreOffered) {
    HomeFixture fx;
    const QString home = fx.home();
    fx.writeFile(".cache/app/blob", 4096);
    fx.writeFile("Media/Music/song.mp3", 4096);
    fx.writeFile("Documents/old/cache.bin", 4096);
    fx.symlink("/usr/share", ".cache/to-system");
    // Pictures is a link to a folder that a moved cache home could hold.
    fx.writeFile("data/photos/cat.jpg", 4096);
    fx.symlink(home + "/data/photos", "Pictures");
    QDir().mkpath(fx.root() + "/other/.cache/app");
    const QStringList userFolders{home + "/Documents", home + "/Media/Music", home + "/Pictures"};
    const uid_t me = ::getuid();
    const struct {
        const char* what;
        QString path;
        uid_t uid;
        bool offered;
    } cases[] = {
        {"a cache folder of the user's", home + "/.cache/app", me, true},
        {"a file in it", home + "/.cache/app/blob", me, true},
        {"written with a trailing slash", home + "/.cache/app/", me, true},
        {"a link inside the home, as itself", home + "/.cache/to-system", me, true},
        {"a place inside a user folder", home + "/Documents/old", me, true},
        {"owned by someone else", home + "/.cache/app", me + 1, false},
        {"the home itself", home, me, false},
        {"the folder above the home", fx.root(), me, false},
        {"another user's cache", fx.root() + "/other/.cache/app", me, false},
        {"out of the home by ..", home + "/../other/.cache/app", me, false},
        {"the system's cache", "/var/cache", me, false},
        {"the system's data", "/usr/share", me, false},
        {"a user folder", home + "/Documents", me, false},
        {"a folder holding a user folder", home + "/Media", me, false},
        {"the folder a user folder links to", home + "/data/photos", me, false},
        {"a folder holding the folder a user folder links to", home + "/data", me, false},
        {"missing", home + "/.cache/none", me, false},
        {"empty", QString(), me, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mayOffer(c.path, home, userFolders, c.uid), c.offered) << c.what;
    }
    EXPECT_FALSE(mayOffer(home + "/.cache/app", QString(), userFolders, me)) << "no home: nothing";
}
