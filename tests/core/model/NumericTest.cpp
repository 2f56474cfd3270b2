/*
 * Pins down how doubles become bounded integers and how powers of ten are computed.
 */
#include "core/model/Numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, EachRoundingTreatsHalvesAndSignsItsOwnWay)
{
    // Round is not symmetric: 2.51 gives 3, but -2.51 gives -2 and the whole number -30.0 gives
    // -29. NaN becomes 0.
    const struct
    {
        double value;
        int truncated, rounded, away;
    } cases[] = {
        {2.5, 2, 2, 2},
        {2.51, 2, 3, 3},
        {-2.51, -2, -2, -3},
        {-30.0, -30, -29, -30},
        {NAN, 0, 0, 0},
        {1e300, kCoordinateLimit, kCoordinateLimit, kCoordinateLimit},
        {-INFINITY, -kCoordinateLimit, -kCoordinateLimit, -kCoordinateLimit},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Truncate(c.value), c.truncated);
        EXPECT_EQ(Round(c.value), c.rounded);
        EXPECT_EQ(RoundAway(c.value), c.away);
    }
}

TEST(Numeric, PowersOfTenAreExactWhereADoubleAllows)
{
    EXPECT_EQ(PowerOfTen(0), 1.0);
    // The largest power of ten that a double holds exactly.
    EXPECT_EQ(PowerOfTen(22), 1e22);
    EXPECT_EQ(PowerOfTen(-5), 1e-5);
    EXPECT_EQ(PowerOfTen(INT_MIN), 0.0);
}
