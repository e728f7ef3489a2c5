#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PathIndex.h"

namespace {

QList<qsizetype> sorted(std::vector<qsizetype> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return QList<qsizetype>(numbers.cbegin(), numbers.cend());
}

}  // namespace

// Which places meet a path, and how: the same "/" boundaries as Paths::isSameOrInside, found by lookup.
TEST(PathIndex, FindsThePlacesThatAreHoldOrLieInsideAPath) {
    const PathIndex index({"/h/.cache/app",                  // 0
                           "/h/.cache/app/Default/Cache",    // 1
                           "/h/.cache/app-extra",            // 2: only begins like the folder
                           "/h/.cache/app.old/x",            // 3: sorts between the folder and its insides
                           "/h/.cache",                      // 4
                           "/h/./.cache//app/Default/../GPU/", // 5: standardised when added
                           "",                               // 6: no place
                           "/h/.cache/app"});                // 7: the same place twice
    const struct {
        const char* path;
        QList<qsizetype> holding;  // the place itself or a folder above it
        QList<qsizetype> inside;   // strictly inside it
    } cases[] = {
        {"/h/.cache/app", {0, 4, 7}, {1, 5}},
        {"/h/.cache/app/", {0, 4, 7}, {1, 5}},
        {"/h/.cache/app/Default", {0, 4, 7}, {1}},
        {"/h/.cache/app/Default/Cache/f", {0, 1, 4, 7}, {}},
        {"/h/.cache", {4}, {0, 1, 2, 3, 5, 7}},
        {"/h/.cache/ap", {4}, {}},
        {"/h", {}, {0, 1, 2, 3, 4, 5, 7}},
        {"/", {}, {0, 1, 2, 3, 4, 5, 7}},
        {"/elsewhere", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<qsizetype> holding, inside, overlapping;
        index.appendHolding(QString::fromUtf8(c.path), holding);
        index.appendInside(QString::fromUtf8(c.path), inside);
        index.appendOverlapping(QString::fromUtf8(c.path), overlapping);
        EXPECT_EQ(sorted(holding), c.holding);
        EXPECT_EQ(sorted(inside), c.inside);
        QList<qsizetype> both = c.holding + c.inside;
        std::sort(both.begin(), both.end());
        EXPECT_EQ(sorted(overlapping), both);
    }
    EXPECT_FALSE(index.isEmpty());
    EXPECT_TRUE(PathIndex({QString()}).isEmpty());
}
