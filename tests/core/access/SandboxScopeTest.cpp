#include <gtest/gtest.h>

#include "core/access/SandboxAccessManager.h"
#include "core/access/SandboxGrantOutcome.h"
#include "core/access/SandboxScope.h"

TEST(SandboxScope, RawValuesRoundTripExactly) {
    EXPECT_EQ(SandboxScopes::rawValue(SandboxScope::home), "home");
    EXPECT_EQ(SandboxScopes::rawValue(SandboxScope::applications), "applications");
    for (SandboxScope scope : SandboxScopes::all) {
        EXPECT_EQ(SandboxScopes::fromRawValue(SandboxScopes::rawValue(scope)), scope);
    }
    for (const char* other : {"", "Home", "APPLICATIONS", " home", "apps"}) {
        EXPECT_FALSE(SandboxScopes::fromRawValue(QString::fromLatin1(other)).has_value()) << other;
    }
    EXPECT_EQ(SandboxScopes::all[0], SandboxScope::home);
}

TEST(SandboxScope, EachScopeHasItsOwnSettingsKey) {
    EXPECT_EQ(SandboxAccessManager::bookmarkKey(SandboxScope::home), "Kestrale.SandboxBookmark.home");
    EXPECT_EQ(SandboxAccessManager::bookmarkKey(SandboxScope::applications),
              "Kestrale.SandboxBookmark.applications");
}

TEST(SandboxGrantOutcome, ComparesByKindAndFolder) {
    const QUrl a = QUrl::fromLocalFile("/a");
    const QUrl b = QUrl::fromLocalFile("/b");
    EXPECT_EQ(SandboxGrantOutcome::outside(a), SandboxGrantOutcome::outside(a));
    EXPECT_NE(SandboxGrantOutcome::outside(a), SandboxGrantOutcome::outside(b));
    EXPECT_NE(SandboxGrantOutcome::outside(a), SandboxGrantOutcome::partial(a));
    EXPECT_EQ(SandboxGrantOutcome::granted(), SandboxGrantOutcome::granted());
    EXPECT_NE(SandboxGrantOutcome::granted(), SandboxGrantOutcome::cancelled());
}

TEST(SandboxAccessManager, AncestorTestUsesFolderBoundaries) {
    struct Case {
        const char* a;
        const char* b;
        bool expected;
    };
    const Case cases[] = {
        {"/Users/ann", "/Users/ann", true},
        {"/Users", "/Users/ann", true},
        {"/", "/Users/ann", true},
        {"/", "/", true},
        {"/Users/ann/", "/Users/ann/Documents", true},
        {"/Users/ann", "/Users/anna", false},
        {"/Users/ann/Documents", "/Users/ann", false},
        {"/Users/x/../ann", "/Users/ann/Music", true},
        {"/Applications", "/Applications Old", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SandboxAccessManager::isSameOrAncestor(QUrl::fromLocalFile(c.a), QUrl::fromLocalFile(c.b)),
                  c.expected)
            << c.a << " vs " << c.b;
    }
}
