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

// The pauses keep a cadence: the time an item takes is part of the pause after it.
TEST(PurgePacing, APauseEndsOnePauseAfterTheLastOneEnded) {
    using namespace std::chrono;
    using std::chrono::steady_clock;
    const steady_clock::time_point t0{};
    const nanoseconds pause = milliseconds(10);
    const struct {
        std::optional<steady_clock::time_point> previousEnd;
        steady_clock::time_point now;
        steady_clock::time_point end;
    } cases[] = {
        {std::nullopt, t0 + milliseconds(3), t0 + milliseconds(13)},       // the first lasts in full
        {t0, t0 + milliseconds(2), t0 + milliseconds(10)},                 // an item of 2 ms: 8 ms left
        {t0, t0 + milliseconds(10), t0 + milliseconds(10)},                // an item of a whole pause: none
        {t0, t0 + milliseconds(25), t0 + milliseconds(25)},                // slower: no catching up
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PurgePacing::pauseEnd(c.previousEnd, c.now, pause), c.end)
            << duration_cast<milliseconds>(c.now - t0).count() << " ms";
    }
}
