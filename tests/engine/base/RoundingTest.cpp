/*
 * Checks the rounding and interpolation helpers, mainly at halves, negative values and the limits
 * of int.
 */
#include "engine/base/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even side: 0.5 gives 0 and 1.5 gives 2, while 2.5001 is no tie and gives 3.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::RoundToEven(c.value), static_cast<float>(c.expected)) << c.value;
        EXPECT_EQ(engine::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(engine::RoundToInt(static_cast<double>(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(engine::RoundToEven(10.5), 10.0);
}

TEST(RoundingTest, DirectedAndOutOfRange) {
    EXPECT_EQ(engine::CeilToInt(1.1f), 2);
    EXPECT_EQ(engine::CeilToInt(-1.9f), -1);
    EXPECT_EQ(engine::FloorToInt(-1.1f), -2);
    EXPECT_EQ(engine::FloorToInt(1.9), 1);
    EXPECT_EQ(engine::TruncateToInt(-1.9f), -1);
    EXPECT_EQ(engine::Truncate(-1.9), -1.0);
    // NaN and results outside int all give INT_MIN.
    EXPECT_EQ(engine::RoundToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(engine::FloorToInt(3e9), INT_MIN);
    EXPECT_EQ(engine::RoundToInt(1e10f), INT_MIN);
    // The input exceeds the largest int, but its floor fits, so the range applies to the rounded
    // value.
    EXPECT_EQ(engine::FloorToInt(2147483647.5), 2147483647);
}

TEST(RoundingTest, PowClampLerpRepeat) {
    EXPECT_EQ(engine::PowF(2.0f, 10.0f), 1024.0f);
    // The power is worked out in double and narrowed once at the end.
    EXPECT_EQ(engine::PowF(1.1f, 2.0f), static_cast<float>(std::pow(static_cast<double>(1.1f), 2.0)));
    EXPECT_EQ(engine::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(engine::Clamp(15, 0, 10), 10);
    // Lerp limits the factor to 1; LerpUnclamped goes on to 15.
    EXPECT_EQ(engine::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(engine::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(engine::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_EQ(engine::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    // Negative input wraps upwards: -1 + 3 = 2.
    EXPECT_EQ(engine::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_EQ(engine::Repeat(7.0f, 3.0f), 1.0f);
}

}  // namespace
