#include "elements/axes/AxisScale.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

#include <limits>

TEST(AxisScale, ChoosesRoundSteps)
{
    const struct
    {
        ValueRange range;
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
    EXPECT_DOUBLE_EQ(ChooseScale({0, 100}, 7, 300, false).pixelsPerUnit, 2.8);
}

TEST(AxisScale, LabelsCoverEveryRange)
{
    for (const double unit : {1e-200, 0.001, 1.0, 7e298})
    {
        for (int low = 0; low >= -12; --low)
        {
            for (int high = 0; high <= 12; ++high)
            {
                const ValueRange range{low * unit, high * unit};
                const AxisScale scale = ChooseScale(range, 7, 250, false);
                const int below = DivisionsBelowZero(range.min, scale.step);
                ASSERT_LE(-below * scale.step, range.min);
                ASSERT_GE((scale.divisions - below) * scale.step * (1 + 1e-9), range.max) << low << " to " << high;
                ASSERT_LE(scale.divisions, 9);
            }
        }
    }
}

TEST(AxisScale, ACountThatWouldMoreThanDoubleGrowsByHalf)
{
    EXPECT_EQ(DampDivisions(16, 5), 7);
    EXPECT_EQ(DampDivisions(16, 8), 16);
    EXPECT_EQ(DampDivisions(16, 1), 16);
    EXPECT_EQ(DampDivisions(16, std::numeric_limits<int>::max()), 16);
}

TEST(AxisScale, RangesFollowTheStacking)
{
    const auto ends = [](ValueRange range) { return std::pair(range.min, range.max); };
    const DrawnChart mixed(CHART_TYPE_LINE, {{5}, {-3}});
    EXPECT_EQ(ends(StackedRange(mixed.Data(), true)), std::pair(-3.0, 5.0));
    EXPECT_EQ(ends(StackedRange(mixed.Data(), false)), std::pair(0.0, 5.0));
    EXPECT_EQ(ends(PercentRange(mixed.Data(), true)), std::pair(-0.375, 0.625));

    const DrawnChart ragged(CHART_TYPE_LINE, {{1}, {2, 30}, {std::numeric_limits<double>::infinity(), 4}});
    EXPECT_EQ(ends(PlainRange(ragged.Data())), std::pair(0.0, 30.0));
    EXPECT_EQ(ends(StackedRange(ragged.Data(), false)), std::pair(0.0, 34.0));

    const DrawnChart withEmptyCategory(CHART_TYPE_LINE, {{-1, 0}});
    EXPECT_EQ(ends(PercentRange(withEmptyCategory.Data(), true)), std::pair(0.0, 1.0));
}
