/*
 * Checks the arithmetic behind the value axis with plain numbers, mostly without drawing. The
 * range of the values is found by the way the series are stacked, fixed ends replace the computed
 * ones, a round step and a number of divisions are chosen for the result, and the height is then
 * divided into slots of whole pixels. The tests take these stages one by one, so a failure tells
 * which of them went wrong. Extreme and non-finite values appear throughout, because the axis must
 * stay drawable with them.
 */
#include "elements/axes/AxisScale.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <utility>

TEST(AxisScale, ChoosesRoundSteps)
{
    const struct
    {
        ValueRange range;
        // The wanted count is a hint. For 0 to 100 in 7, the bare 14.3 is rounded up to 15. A step
        // that would end exactly on the maximum gets one division more, so steps of 10 take 11;
        // percent scales are the exception and stop at 1 after five steps of 0.2.
        int wanted;
        bool percent;
        double step;
        int divisions;
    } cases[] = {
        {{0, 0}, 7, false, 2, 1},     {{0, 100}, 7, false, 15, 7},     {{0, 100}, 16, false, 10, 11},
        {{0, 350}, 7, false, 55, 7},  {{0, 0.14}, 10, false, 0.02, 8}, {{0, 9}, 7, false, 2, 5},
        {{-10, 22}, 7, false, 5, 8},  {{-10, 0}, 3, false, 5, 3},      {{0, 100}, 0, false, 150, 1},
        {{0, 1}, 7, true, 0.2, 5},    {{0, 1}, 10, true, 0.2, 5},      {{0, 1}, 1, true, 1, 1},
        {{-0.3, 1}, 7, true, 0.2, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.range.min << " to " << c.range.max << " in " << c.wanted);
        const AxisScale scale = ChooseScale(c.range, c.wanted, 300, c.percent);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
        EXPECT_EQ(scale.divisions, c.divisions);
    }
    // Seven divisions of 300 pixels have 42 whole pixels each, and 42 / 15 is 2.8.
    EXPECT_DOUBLE_EQ(ChooseScale({0, 100}, 7, 300, false).pixelsPerUnit, 2.8);
}

TEST(AxisScale, LabelsCoverEveryRange)
{
    // The units lie far apart to catch overflow and lost digits; with the two loops they make 676
    // ranges. The assertions are fatal, so the first bad range ends the test.
    for (const double unit : {1e-200, 0.001, 1.0, 7e298})
    {
        for (int low = 0; low >= -12; --low)
        {
            for (int high = 0; high <= 12; ++high)
            {
                const ValueRange range{low * unit, high * unit};
                const AxisScale scale = ChooseScale(range, 7, 250, false);
                // Counted from zero downwards: a range from -10 in steps of 5 has three divisions
                // below zero.
                const int below = DivisionsBelowZero(range.min, scale.step);
                ASSERT_LE(-below * scale.step, range.min);
                // The small factor allows for rounding in the product, which may fall just short
                // of the maximum.
                ASSERT_GE((scale.divisions - below) * scale.step * (1 + 1e-9), range.max) << low << " to " << high;
                ASSERT_LE(scale.divisions, 9);
            }
        }
    }
}

TEST(AxisScale, FixedEndsTakeThePlaceOfTheComputedOnes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        int kind;
        double min, max;
        ValueRange expected;
        // Tells which ends are really held, which can be fewer than the kind asked for.
        FixedEnds fixed;
    } cases[] = {
        {kFixedMaximum, 0, 150, {-5, 150}, {.max = true}},   {kFixedBoth, 10, 50, {10, 50}, {.min = true, .max = true}},
        {kFixedMinimum, 20, 0, {20, 100}, {.min = true}},    {kFixedMinimum, 200, 0, {200, 200}, {.min = true}},
        {kFixedMaximum, 0, -10, {-115, -10}, {.max = true}}, // below every value: the foot gives way
        {kFixedBoth, 5, 5, {5, 100}, {.min = true}},         // the maximum gives way
        {kFixedBoth, nan, infinity, {-5, 100}, {}},          {kFixedMinimum, -1e308, 0, {-1e300, 100}, {.min = true}},
    };
    DrawnChart chart(CHART_TYPE_COLUMN, {});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
        // Set as they come, though the setter and the record reader refuse or release the last three.
        CChartData& data = chart.Data();
        std::tie(data.m_dFixedMin, data.m_dFixedMax) = std::pair(c.min, c.max);
        data.m_bFixedMin = (c.kind & kFixedMinimum) != 0;
        data.m_bFixedMax = (c.kind & kFixedMaximum) != 0;
        // The computed range is -5 to 100. A maximum of -10 lies below all of it, so the span of
        // 105 is kept and moved under it: -10 - 105 = -115. An end that is not finite is ignored,
        // and -1e308 is held at -1e300.
        const AxisRange range = FixEnds({-5, 100}, chart.Data());
        EXPECT_EQ(range.values.min, c.expected.min);
        EXPECT_EQ(range.values.max, c.expected.max);
        EXPECT_EQ(range.fixed.min, c.fixed.min);
        EXPECT_EQ(range.fixed.max, c.fixed.max);
    }
}

TEST(AxisScale, FixedEndsShapeTheScale)
{
    const struct
    {
        ValueRange range;
        FixedEnds fixed;
        double step;
        int divisions;
        double start;
        // Whole pixels for one division. For 0 to 137 a step of 15 takes 300 * 15 / 137 = 32.8
        // pixels, cut to 32; the nine divisions reach 135 only.
        int slot;
        // The height of zero above the foot: from -7 with 50 pixels for a step of 5 it is 70. It
        // stays inside the 300 pixels, so the last case gives 299.
        int zeroLine;
        bool percent = false;
    } cases[] = {
        {{0, 150}, {.max = true}, 25, 6, 0, 50, 0},              // the usual 20 would not reach 150
        {{0, 100}, {.max = true}, 10, 10, 0, 30, 0},             // nor 15 reach 100
        {{10, 50}, {.min = true, .max = true}, 5, 8, 10, 37, 0}, // the usual one does
        {{-80, -10}, {.max = true}, 10, 8, -90, 37, 296},        // values below zero, the category axis on top
        {{0, 137}, {.max = true}, 15, 9, 0, 32, 0},              // no round step reaches it: it ends unlabelled
        {{-7, 20}, {.min = true}, 5, 6, -7, 50, 70},             // a fixed minimum alone starts the labels
        {{0, 1e300}, {.max = true}, 1e299, 10, 0, 30, 0, true},  // shares far beyond 100 %
        {{-1e300, 1}, {.min = true}, 1e299, 10, -1e300, 30, 299, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.range.min << " to " << c.range.max);
        const AxisScale scale = ChooseScale(c.range, 10, 300, c.percent, c.fixed);
        // The tolerance is relative, since the steps go up to 1e299.
        EXPECT_NEAR(scale.step, c.step, c.step * 1e-12);
        EXPECT_EQ(scale.divisions, c.divisions);
        const ValueDivisions divisions = DivideValueAxis(c.range, scale.step, scale.divisions, c.fixed, 300);
        EXPECT_DOUBLE_EQ(divisions.start, c.start);
        EXPECT_EQ(divisions.slot, c.slot);
        EXPECT_EQ(divisions.marks, std::min(300 / c.slot, c.divisions));
        EXPECT_EQ(divisions.zeroLine, c.zeroLine);
        EXPECT_NEAR(scale.pixelsPerUnit, c.slot / c.step, c.slot / c.step * 1e-12);
    }
}

TEST(AxisScale, ACountThatWouldMoreThanDoubleGrowsByHalf)
{
    // 16 is more than twice 5, so the count grows to 5 + 2 = 7 only. Exactly twice, as from 8, is
    // let through.
    EXPECT_EQ(DampDivisions(16, 5), 7);
    EXPECT_EQ(DampDivisions(16, 8), 16);
    // Half of 1 is nothing in whole numbers, so a count of 1 could never grow by halves and takes
    // the new value at once.
    EXPECT_EQ(DampDivisions(16, 1), 16);
    // Doubling the largest int would overflow; the result must still be 16.
    EXPECT_EQ(DampDivisions(16, std::numeric_limits<int>::max()), 16);
}

TEST(AxisScale, RangesFollowTheStacking)
{
    const auto ends = [](ValueRange range) { return std::pair(range.min, range.max); };
    const DrawnChart mixed(CHART_TYPE_LINE, {{5}, {-3}});
    // With true, negative and positive values pile up apart, to -3 and 5. With false they are
    // summed in turn, 5 and then 2, so the range stays at 0 to 5.
    EXPECT_EQ(ends(StackedRange(mixed.Data(), true)), std::pair(-3.0, 5.0));
    EXPECT_EQ(ends(StackedRange(mixed.Data(), false)), std::pair(0.0, 5.0));
    // Shares are taken of the sum of the sizes: -3 / 8 and 5 / 8.
    EXPECT_EQ(ends(PercentRange(mixed.Data(), true)), std::pair(-0.375, 0.625));

    // Series of different lengths, one with an infinite value. That value is left out, and the
    // second category adds up to 30 + 4 = 34.
    const DrawnChart ragged(CHART_TYPE_LINE, {{1}, {2, 30}, {std::numeric_limits<double>::infinity(), 4}});
    EXPECT_EQ(ends(PlainRange(ragged.Data())), std::pair(0.0, 30.0));
    EXPECT_EQ(ends(StackedRange(ragged.Data(), false)), std::pair(0.0, 34.0));

    const DrawnChart withEmptyCategory(CHART_TYPE_LINE, {{-1, 0}});
    // The second category adds up to zero and has no shares to take; the range is then the plain 0
    // to 1, without the negative share of the first.
    EXPECT_EQ(ends(PercentRange(withEmptyCategory.Data(), true)), std::pair(0.0, 1.0));
}
