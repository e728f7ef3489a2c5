/*
 * Checks findEntriesNamed on folder trees built on disk: which entries of a given name it returns,
 * how deep it looks and which paths it leaves out. Where several matches are expected, both lists
 * are sorted first, so the tests rely on no particular result order.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "RawNames.h"
#include "rules/conventions/NamedEntrySearch.h"

namespace {

// Takes its list by value because QStringList::sort works in place.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

TEST(NamedEntrySearch, FindsExactNamesDownToTheLevelLimitWithoutEnteringMatches) {
    HomeFixture home;
    home.writeFile("lib/Target/x", 10);                  // level 1
    home.writeFile("lib/a/b/Target/x", 10);              // level 3
    home.writeFile("lib/a/b/c/Target/x", 10);            // level 4: too deep
    home.writeFile("lib/Target/Target/x", 10);           // inside a match: never looked at
    home.writeFile("lib/a/target/x", 10);                // other case
    home.writeFile("lib/.hidden/Target", 10);            // a file of that name, in a hidden folder
    home.writeFile("elsewhere/Target/x", 10);
    home.symlink(home.path("elsewhere"), "lib/link");    // never followed
    home.symlink(home.path("lib"), "linkedLib");

    EXPECT_EQ(sorted(findEntriesNamed(home.path("lib"), "Target", 3)),
              sorted({home.path("lib/Target"), home.path("lib/a/b/Target"), home.path("lib/.hidden/Target")}));
    // With a limit of 1 only the root's direct children count, so lib/.hidden/Target, at level 2,
    // drops out.
    EXPECT_EQ(findEntriesNamed(home.path("lib"), "Target", 1), QStringList{home.path("lib/Target")});
    EXPECT_TRUE(findEntriesNamed(home.path("linkedLib"), "Target", 3).isEmpty()) << "a linked root is not walked";
    EXPECT_TRUE(findEntriesNamed(home.path("missing"), "Target", 3).isEmpty());
}

TEST(NamedEntrySearch, MatchesWithoutAnExactTextAreLeftOut) {
    using namespace RawNames;
    HomeFixture home;
    const QString lib = home.mkdir("lib");
    home.writeFile("lib/fine/Target/x", 10);
    // Each Target here lies at level 2, within the limit, so depth cannot be what excludes it. A
    // lone E9 byte is not valid UTF-8.
    for (const QByteArray& folder : {QByteArray("latin\xe9"), QByteArray("non\xef\xbf\xbe")}) {
        makeRawFolder(nativePath(lib, folder));
        makeRawFolder(nativePath(lib, folder) + "/Target");
    }
    EXPECT_EQ(findEntriesNamed(lib, "Target", 2), QStringList{home.path("lib/fine/Target")});
}
