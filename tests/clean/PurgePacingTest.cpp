#include <gtest/gtest.h>

#include "clean/purge/PurgePacing.h"

TEST(PurgePacing, PauseFollowsTheBatchSize) {
    const struct {
        qsizetype count;
        qint64 pauseNs;
    } cases[] = {
        {1, 35'000'000},  {10, 35'000'000}, {11, 32'727'272}, {12, 30'000'000},
        {36, 10'000'000}, {37, 10'000'000}, {500, 10'000'000},
    };
    for (const auto& c : cases) EXPECT_EQ(PurgePacing::itemPauseNs(c.count), c.pauseNs) << c.count << " items";
}
