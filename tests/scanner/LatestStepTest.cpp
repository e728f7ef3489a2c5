#include <gtest/gtest.h>

#include <thread>

#include "scanner/LatestStep.h"

TEST(LatestStep, OneDeliveryRunsOnlyTheNewestStep) {
    LatestStep box;
    int shown = 0;
    box.put([&] { shown = 1; });
    box.put([&] { shown = 2; });
    box.put([&] { shown = 3; });
    const auto step = box.take();
    ASSERT_TRUE(step);
    step();
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(box.take()) << "taken once, nothing is left to show";
    box.put([&] { shown = 4; });
    const auto next = box.take();
    ASSERT_TRUE(next) << "a step put after a take is kept again";
    next();
    EXPECT_EQ(shown, 4);
}

TEST(LatestStep, AWorkerPuttingWhileTheOwnerTakesDoesNotLoseTheLastStep) {
    LatestStep box;
    int last = -1;
    std::thread worker([&] {
        for (int i = 0; i < 100000; ++i) {
            box.put([&last, i] { last = i; });
        }
    });
    // The owner drains whatever arrives; the step it runs last is the worker's last one.
    int taken = 0;
    while (taken < 100000 && last != 99999) {
        if (const auto step = box.take()) step();
        ++taken;
    }
    worker.join();
    if (const auto step = box.take()) step();
    EXPECT_EQ(last, 99999);
}
