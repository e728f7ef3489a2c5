#include <gtest/gtest.h>

#include <QFile>

#include "HomeFixture.h"
#include "QStringPrinting.h"
#include "scan/apps/FolderRest.h"

// What is left of a folder once places inside it are someone else's: every entry beside them, at every
// level down to them, and nothing reached through a link.
TEST(FolderRest, PartsHoldNoTakenPlaceAndNeverGoThroughALink) {
    HomeFixture home;
    const QString cache = home.path(".cache/app");
    for (const char* file : {"Default/Cache/data_0", "Default/Code Cache/js/index", "Default/Storage/s", "Default/.lock",
                             "Crashpad/report", ".hidden", "top.bin", "Profile 1/Cache/data_0"}) {
        home.writeFile(QStringLiteral(".cache/app/") + file, 10);
    }
    // A link on the way to a taken place is not entered: what lies behind it is not the folder's.
    home.writeFile("elsewhere/keep", 10);
    home.symlink(home.path("elsewhere"), ".cache/app/Linked");
    // A link beside the taken places is a part like any entry (removing it removes the link only).
    home.symlink(home.path("elsewhere"), ".cache/app/Shortcut");

    const QStringList parts = FolderRest::partsWithout(
        cache, {cache + "/Default/Cache", cache + "/Default/Code Cache/", cache + "/Profile 1/Cache",
                cache + "/Linked/Cache",
                // Neither inside the folder nor strictly inside it: no part is taken for them.
                home.path(".cache/app-extra/x"), cache});
    EXPECT_EQ(parts, (QStringList{cache + "/.hidden", cache + "/Crashpad", cache + "/Default/.lock",
                                  cache + "/Default/Storage", cache + "/Shortcut", cache + "/top.bin"}));

    // No taken place inside: nothing to split, so no parts.
    EXPECT_TRUE(FolderRest::partsWithout(cache, {home.path(".cache/other")}).isEmpty());
    // A folder that is a link is never split.
    home.symlink(cache, ".cache/linked-app");
    EXPECT_TRUE(FolderRest::partsWithout(home.path(".cache/linked-app"), {home.path(".cache/linked-app/Default/Cache")})
                    .isEmpty());
    EXPECT_TRUE(QFile::exists(home.path("elsewhere/keep")));
}
