#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "QStringPrinting.h"
#include "RawNames.h"
#include "platform/files/ChildListing.h"

TEST(ChildListing, ListsHiddenEntriesAndNothingForAMissingFolder) {
    HomeFixture home;
    home.writeFile(QStringLiteral("folder/.hidden"), 1);
    home.writeFile(QStringLiteral("folder/visible"), 1);
    home.mkdir(QStringLiteral("folder/sub"));
    QStringList names = listChildNames(home.path(QStringLiteral("folder")));
    names.sort();
    EXPECT_EQ(names, (QStringList{".hidden", "sub", "visible"}));
    EXPECT_TRUE(listChildNames(home.path(QStringLiteral("nowhere"))).isEmpty());
    EXPECT_TRUE(listChildNames(home.path(QStringLiteral("folder/visible"))).isEmpty()) << "a file lists nothing";
}

TEST(ChildListing, LeavesOutANameWhoseTextWouldNameAnotherEntry) {
    HomeFixture home;
    const QString folder = home.mkdir(QStringLiteral("folder"));
    RawNames::writeRawFile(RawNames::nativePath(folder, RawNames::kInvalidUtf8Name), 1);
    RawNames::writeRawFile(RawNames::nativePath(folder, RawNames::kReplacementName), 1);
    EXPECT_EQ(listChildNames(folder), QStringList{QString::fromUtf8(RawNames::kReplacementName)});
}
