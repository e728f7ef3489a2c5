#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "ForkedChild.h"
#include "HomeFixture.h"
#include "QStringPrinting.h"
#include "RawNames.h"
#include "UnreadableTree.h"
#include "rules/shared/NeverOfferedInside.h"

// A look that cannot go through everything fails closed: the folder is not offered whole, whatever it
// found so far. A link is never followed, and what is found is named by its path.
TEST(NeverOfferedInside, ALookThatCannotGoThroughEverythingDoesNotOfferTheFolderWhole) {
    const struct {
        const char* what;
        std::function<void(HomeFixture&)> make;  // builds .cache/App
        int maxDepth;
        bool complete;
        QStringList found;  // relative to .cache/App
    } cases[] = {
        {"profile data at the depth of the limit is found",
         [](HomeFixture& h) { h.writeFile(".cache/App/a/b/Cookies", 10); }, 3, true, {"a/b/Cookies"}},
        {"a folder at the limit that holds anything is not looked through",
         [](HomeFixture& h) { h.writeFile(".cache/App/a/b/c/Cookies", 10); }, 3, false, {}},
        {"an empty folder at the limit holds nothing",
         [](HomeFixture& h) { h.mkdir(".cache/App/a/b/c"); }, 3, true, {}},
        {"profile data far below, within the limit",
         [](HomeFixture& h) { h.writeFile(".cache/App/1/2/3/4/5/6/7/8/9/Default/Login Data", 10); },
         NeverOfferedInside::kLookDepth, true, {"1/2/3/4/5/6/7/8/9/Default/Login Data"}},
        {"a link to a profile elsewhere is not followed",
         [](HomeFixture& h) {
             h.writeFile(".config/Chat/Cookies", 10);
             h.symlink(h.path(".config/Chat"), ".cache/App/profile");
         },
         NeverOfferedInside::kLookDepth, true, {}},
        {"Gecko's and Chromium's data folder files",
         [](HomeFixture& h) {
             h.writeFile(".cache/App/p/prefs.js", 10);
             h.writeFile(".cache/App/Local State", 10);
         },
         NeverOfferedInside::kLookDepth, true, {"Local State", "p/prefs.js"}},
        {"profile data below a name that is no text cannot be named",
         [](HomeFixture& h) {
             h.mkdir(".cache/App");
             const QByteArray raw = RawNames::nativePath(h.path(".cache/App"), RawNames::kInvalidUtf8Name);
             RawNames::makeRawFolder(raw);
             RawNames::writeRawFile(raw + "/Cookies", 10);
         },
         NeverOfferedInside::kLookDepth, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture home;
        c.make(home);
        const NeverOfferedInside::Look look = NeverOfferedInside::look(home.path(".cache/App"), c.maxDepth);
        EXPECT_EQ(look.complete, c.complete);
        EXPECT_EQ(look.offersWhole(), c.complete && c.found.isEmpty());
        if (c.complete) {
            QStringList expected;
            for (const QString& relative : c.found) expected << home.path(".cache/App/" + relative);
            EXPECT_EQ(look.found, c.found.isEmpty() ? QStringList() : expected);
        }
    }
}

TEST(NeverOfferedInside, AFolderThatCannotBeListedIsNotOfferedWhole) {
    UnreadableTree tree;
    ASSERT_TRUE(tree.isValid());
    tree.writeFile("App/blob", 4096);
    tree.writeFile("App/locked/data", 4096);
    tree.lock("App/locked");
    const auto answer = ForkedChild::runAsUnprivileged([&] {
        const NeverOfferedInside::Look look = NeverOfferedInside::look(tree.path("App"));
        return QByteArray(look.complete ? "complete" : "incomplete");
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QByteArray("incomplete"));
}
