#include <gtest/gtest.h>

#include <limits>

#include "appearance/RingGauge.h"

TEST(RingGauge, Arcs) {
    struct Case {
        double used, reclaimable;
        bool scanning;
        double progress;
        double outer, inner;
    };
    const Case cases[] = {
        {0, 0, false, 0.5, 0.08, 0.1},        // an empty volume still shows short arcs
        {1, 0.3, false, 0, 0.96, 0.92},       // a full one never closes the ring
        {0.5, 0.05, false, 0, 0.5, 0.16},     // reclaimable share counts 3.2 times
        {0.5, 0.5, false, 0, 0.5, 0.92},
        {0.7, 0.2, true, 0, 0.15, 0.12},      // a starting scan shows its minimum arcs
        {0.7, 0.2, true, 0.4, 0.4, 0.34},
        {0.7, 0.2, true, 1.0, 1.0, 0.85},     // a finished scan closes the outer ring only
    };
    for (const Case& c : cases) {
        const RingArcs arcs = ringArcs(c.used, c.reclaimable, c.scanning, c.progress);
        EXPECT_NEAR(arcs.outer, c.outer, 1e-12) << c.used << " " << c.progress;
        EXPECT_NEAR(arcs.inner, c.inner, 1e-12) << c.reclaimable << " " << c.progress;
    }
}

TEST(RingGauge, PercentTruncates) {
    struct Case {
        double progress;
        int percent;
    };
    const Case cases[] = {
        {0, 0}, {0.289, 28}, {0.999, 99}, {0.5, 50}, {1.0, 100}, {0.0099, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ringPercent(c.progress), c.percent) << c.progress;
}

TEST(RingGauge, CentreAndAccessibleValue) {
    EXPECT_EQ(ringCentre(true, true), RingCentre::scanPercent);
    EXPECT_EQ(ringCentre(true, false), RingCentre::scanPercent);
    EXPECT_EQ(ringCentre(false, true), RingCentre::refreshSymbol);
    EXPECT_EQ(ringCentre(false, false), RingCentre::value);

    EXPECT_EQ(ringAccessibleValue(true, 0.289, QStringLiteral("41.2 GB")), u"28%");
    EXPECT_EQ(ringAccessibleValue(false, 0.289, QStringLiteral("41.2 GB")), u"41.2 GB");
}
