/*
 * Pins down the arithmetic behind the series with small tables of input and expected result,
 * without reading a pixel. The stacking tests pass values through a chart that merely holds them;
 * the layout tests fill a SeriesLayout by hand, upright or lying, and convert between values,
 * pixels and bars. Polyline crossings, rounding for cells and the placement of labels are called
 * directly. Most expected numbers are exact, so a change in rounding or truncation shows at once.
 */
#include "elements/series/CSeriesDrag.h"
#include "elements/series/LabelPlacement.h"
#include "elements/series/Polyline.h"
#include "elements/series/SeriesLayout.h"
#include "elements/series/Stacking.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{

// signsApart keeps two stacks per category, one for each sign; percent turns sums into shares of
// all magnitudes there.
constexpr StackRule kPlain{};
constexpr StackRule kLines{.stacked = true};
constexpr StackRule kColumns{.stacked = true, .signsApart = true};
constexpr StackRule kPercentLines{.stacked = true, .percent = true};
constexpr StackRule kPercentColumns{.stacked = true, .percent = true, .signsApart = true};

/// A plot of 301 by 200 pixels with four categories, two pixels a unit.
SeriesLayout UprightLayout()
{
    // Four slots of 75 pixels fill 300 of the 301; 100 units at two pixels span the height of 200.
    return {.orientation = Orientation(false, CRect(50, 220, 351, 240)),
            .plot = CRect(50, 20, 351, 220),
            .divisions = 4,
            .slots = {.size = 75, .whole = true},
            .maximum = 100,
            .pixelsPerUnit = 2};
}

SeriesLayout LyingLayout()
{
    SeriesLayout layout = UprightLayout();
    layout.orientation = Orientation(true, CRect(10, 20, 50, 220));
    layout.slots.size = 50;
    return layout;
}

} // namespace

TEST(Stacking, PutsAValueOnTheSeriesBelowIt)
{
    // Base and top of one piece: with values of 1, 1 and 2, the second series runs from 1/4 to
    // 2/4. A zero has no sign of its own and sits on the stack that exists, the rising one first.
    const struct
    {
        const char* what;
        DrawnChart::Table data;
        StackRule rule;
        int series;
        StackedValue expected;
    } cases[] = {
        {"plain", {{2}, {-3}}, kPlain, 1, {0, -3}},
        {"lines add both signs", {{2}, {-3}}, kLines, 1, {2, -1}},
        {"columns keep them apart", {{2}, {-1}, {-3}}, kColumns, 2, {-1, -4}},
        {"zero on the rising stack", {{2}, {-1}, {0}}, kColumns, 2, {2, 2}},
        {"zero on the only stack", {{-1}, {0}}, kColumns, 1, {-1, -1}},
        {"shares count later series", {{1}, {1}, {2}}, kPercentLines, 1, {0.25, 0.5}},
        {"shares of magnitudes", {{3}, {-1}}, kPercentColumns, 1, {0, -0.25}},
        {"shares of nothing", {{0}, {0}}, kPercentColumns, 1, {0, 0}},
        {"a shorter series below", {{}, {4}}, kLines, 1, {0, 4}},
        {"not finite", {{NAN}, {INFINITY}, {4}}, kPercentLines, 2, {0, 1}},
        {"overflow", {{DBL_MAX}, {DBL_MAX}}, kLines, 1, {DBL_MAX, DBL_MAX}},
    };
    for (const auto& c : cases)
    {
        // The chart's type is left at 0, since the rule passed below decides about the stacking.
        const DrawnChart chart(0, c.data);
        const StackedValue value = ChartStacks(chart.Data(), c.rule, chart.Data().SeriesCount()).At(c.series, 0);
        EXPECT_EQ(value.base, c.expected.base) << c.what;
        EXPECT_EQ(value.top, c.expected.top) << c.what;
    }
}

TEST(Stacking, FindsTheValueThatPutsAPointAtAHeight)
{
    // Solves the stack backwards. For a share the value also counts in the total: with 10 below
    // and 30 above, (10 + v) / (40 + v) = 0.75 gives v = 80. There is no answer where the height
    // does not depend on the value, as for the top series, which ends at 1 whatever positive value
    // it holds.
    const struct
    {
        const char* what;
        StackRule rule;
        int series;
        double top;
        std::optional<double> expected;
    } cases[] = {
        {"plain", kPlain, 1, -7, -7},
        {"above the stack", kLines, 1, 35, 25},
        {"a line under the one below", kLines, 1, 4, -6},
        {"a column inside the one below", kColumns, 1, 4, {}},
        {"a column across the axis", kColumns, 1, -4, -4},
        {"a share", kPercentColumns, 1, 0.75, 80},
        {"a negative share", kPercentColumns, 1, -0.2, -10},
        {"all of the stack", kPercentColumns, 1, 1, {}},
        {"more than all", kPercentLines, 0, 1.5, {}},
        {"the top column", kPercentColumns, 2, 0.8, {}},
        {"the top line", kPercentLines, 2, 0.8, {}},
        {"no height", kPlain, 0, NAN, {}},
    };
    const DrawnChart chart(0, {{10}, {20}, {30}});
    for (const auto& c : cases)
    {
        const ChartStacks stacks(chart.Data(), c.rule, chart.Data().SeriesCount());
        const std::optional<double> value = ValueForTop(chart.Data(), stacks, c.series, 0, c.top);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(value.value_or(0), c.expected.value_or(0)) << c.what;
    }
    // Columns of both signs below: a value of either sign starts on the stack of its own sign.
    const DrawnChart mixed(0, {{10}, {-5}, {20}});
    const ChartStacks stacks(mixed.Data(), kColumns, mixed.Data().SeriesCount());
    // 35 less the 10 below leaves 25; -8 less the -5 below leaves -3.
    EXPECT_EQ(ValueForTop(mixed.Data(), stacks, 2, 0, 35), 25);
    EXPECT_EQ(ValueForTop(mixed.Data(), stacks, 2, 0, -8), -3);
}

TEST(SeriesLayout, ValuesStopAtTheEndsOfTheAxis)
{
    const struct
    {
        // The offset counts from the point of the axis nearest to zero: 50 for an axis from 50 to
        // 150, so 100 gives 50; -10 for one from -80 to -10, so -30 gives -20.
        double minimum, maximum, value, offset;
    } cases[] = {{50, 150, 100, 50},   {50, 150, 20, 0},      {50, 150, 300, 100}, {-80, -10, -5, 0},
                 {-80, -10, -30, -20}, {-80, -10, -200, -70}, {-10, 20, -4, -4},   {-10, 20, 25, 20}};
    for (const auto& c : cases)
    {
        SeriesLayout layout;
        layout.minimum = c.minimum;
        layout.maximum = c.maximum;
        EXPECT_EQ(layout.ClampToAxis(c.value), c.offset) << c.value;
    }
}

TEST(SeriesLayout, PointsLieOnWholePixelSlots)
{
    SeriesLayout layout = UprightLayout();
    EXPECT_EQ(layout.PointAt(0, 10.25), CPoint(87, 200));
    EXPECT_EQ(layout.PointAt(3, 10.25), CPoint(312, 199)); // later points truncate upwards
    EXPECT_EQ(LyingLayout().PointAt(1, 10.25), CPoint(70, 145));

    layout.betweenTicks = false;
    // Without the half slot, points lie on the ticks. The last would be at 350 but is put on the
    // plot's edge at 351.
    EXPECT_EQ(layout.PointAt(3, 0), CPoint(275, 220));
    EXPECT_EQ(layout.PointAt(4, 0), CPoint(351, 220));

    // A full stack on an axis that ends at 100 % reaches the plot's top; below a fixed end, it stops there.
    layout.percent = true;
    layout.maximum = 1;
    layout.pixelsPerUnit = 190;
    // 190 pixels would end at 30; the full share is drawn at the top, 20, instead.
    EXPECT_EQ(layout.PointAt(0, 1).y, 20);
    layout.maximum = 0.5;
    EXPECT_EQ(layout.PointAt(0, 1).y, 220 - 95);
}

TEST(SeriesLayout, PixelsGiveTheirValuesBack)
{
    for (SeriesLayout layout : {UprightLayout(), LyingLayout()})
    {
        layout.minimum = 5;
        EXPECT_EQ(layout.ValueFromPoint(layout.PointAt(2, 37.5)), 37.5);
        layout.pixelsPerUnit = 0;
        EXPECT_FALSE(std::isfinite(layout.ValueFromPoint({60, 60})));
    }
}

TEST(SeriesLayout, BarsShareTheirSlot)
{
    // A slot is divided by one more than the number of series: 75 / 4 gives 18 a column and 9 of
    // margin, so the second column runs from 27 to 45.
    EXPECT_EQ(UprightLayout().ClusteredBar(2, 1, 3), (Span{150 + 27, 150 + 45}));
    EXPECT_EQ(UprightLayout().StackedBar(1), (Span{75 + 18, 75 + 55}));

    const SeriesLayout lying = LyingLayout();
    EXPECT_EQ(lying.orientation.Box(lying.ClusteredBar(0, 0, 3), {0, -8}), CRect(42, 202, 50, 214));
    EXPECT_EQ(lying.orientation.Box(lying.StackedBar(1), {10, 30}), CRect(60, 133, 80, 158));
}

TEST(SeriesLayout, CategoriesTakeWholePixelsWhereTheyHaveRoom)
{
    // Rounding down leaves pixels unused: 362 / 25 = 14.48 loses little at 14, but 200 points at
    // one pixel would fill just 200 of 362, so their slots stay fractional.
    const struct
    {
        int categories;
        CategoryShape shape;
        CategorySlots expected;
    } cases[] = {
        {181, CategoryShape::Points, {2, true}},      {200, CategoryShape::Points, {1.81, false}},
        {25, CategoryShape::Columns, {14, true}},     {46, CategoryShape::Columns, {362.0 / 46, false}},
        {90, CategoryShape::Stack, {4, true}},        {121, CategoryShape::Stack, {362.0 / 121, false}},
        {400, CategoryShape::Points, {0.905, false}},
    };
    for (const auto& c : cases)
    {
        const CategorySlots slots = DivideCategories(362, c.categories, c.shape, 3);
        EXPECT_DOUBLE_EQ(slots.size, c.expected.size) << c.categories;
        EXPECT_EQ(slots.whole, c.expected.whole) << c.categories;
    }

    // Fractional slots still give every column a pixel of its own beside the others, and one where they overlap.
    SeriesLayout layout = UprightLayout();
    layout.slots = {.size = 6, .whole = false};
    // Columns of 1.5 pixels start at 60.75 and their edges are truncated: 60.75, 62.25, 63.75 and
    // 65.25 give widths of 2, 1 and 2 without gaps.
    EXPECT_EQ(layout.ClusteredBar(10, 0, 3), (Span{60, 62}));
    EXPECT_EQ(layout.ClusteredBar(10, 1, 3), (Span{62, 63}));
    EXPECT_EQ(layout.ClusteredBar(10, 2, 3), (Span{63, 65}));
    EXPECT_EQ(layout.StackedBar(10), (Span{61, 64}));
    EXPECT_EQ(layout.PointAt(10, 0).x, 50 + 63);
    layout.slots.size = 0.5;
    EXPECT_EQ(layout.ClusteredBar(10, 2, 3), (Span{7, 8}));
    EXPECT_EQ(layout.StackedBar(10), (Span{5, 6}));
}

TEST(Polyline, IsCrossedBetweenItsPoints)
{
    const CPoint points[] = {{10, 100}, {20, 50}, {40, 61}};
    // Ten of the 20 pixels from x = 20 to 40 add half of 11 to 50: 55.5, truncated.
    EXPECT_EQ(InterpolateY(points, 30)->y, 55);
    EXPECT_EQ(InterpolateY(points, 30)->left, 1);
    // Slightly before the first point the first segment is extended; exactly on an inner point
    // there is no answer.
    EXPECT_EQ(InterpolateY(points, 8)->y, 110);
    EXPECT_FALSE(InterpolateY(points, 20));
    EXPECT_FALSE(InterpolateY(points, 41));

    const CPoint collapsed[] = {{10, 100}, {10, 50}};
    EXPECT_FALSE(InterpolateY(collapsed, 5));
}

TEST(SeriesDrag, RoundsForCellsAtAnyMagnitude)
{
    EXPECT_EQ(RoundForCell(49.0 / 3, 100), 16.33);
    // Half a step goes down here, and -1.27 becomes -1.2, not the nearest -1.3.
    EXPECT_EQ(RoundForCell(1.25, 10), 1.2);
    EXPECT_EQ(RoundForCell(-1.27, 10), -1.2);
    EXPECT_EQ(RoundForCell(5'000'000'000.26, 10), 5'000'000'000.3);
    EXPECT_EQ(RoundForCell(DBL_MAX, 10), DBL_MAX);
    // A comparison with 0 would accept a negative zero; the sign bit does not.
    EXPECT_FALSE(std::signbit(RoundForCell(-0.1, 10)));
}

TEST(LabelPlacement, ADataLabelMovesOffTheCategoryLabels)
{
    // Two category labels below an axis at y = 100, inside the plot.
    const CategoryLabels categories{{{40, 110, 60, 122}, {90, 110, 110, 122}}, 100, false};
    const CRect plot(10, 20, 300, 200);
    const CRect onSecond(85, 105, 105, 117);
    const CRect past(85, 124, 105, 136);
    const struct
    {
        CRect label;
        // The label may go to a place that fits into one of these; where the first has none on
        // either side, the next is used.
        std::vector<CRect> rooms;
        CRect placed;
        CRect bar = {}; ///< Whose end the label keeps off.
    } cases[] = {
        {CRect(85, 80, 105, 92), {plot}, CRect(85, 80, 105, 92)},               // clear of them already
        {onSecond, {plot}, past},                                               // past them, away from the axis
        {onSecond, {CRect(10, 20, 300, 130)}, CRect(85, 86, 105, 98)},          // no room past them: across the axis
        {onSecond, {CRect(10, 100, 300, 130)}, onSecond},                       // room on neither side
        {onSecond, {CRect(80, 100, 115, 140), plot}, past},                     // within its own piece
        {onSecond, {CRect(80, 100, 115, 125), plot}, past},                     // its piece is too short, the plot not
        {CRect(45, 116, 105, 128), {plot}, CRect(45, 124, 105, 136)},           // past both that it covers
        {onSecond, {plot}, CRect(85, 132, 105, 144), CRect(90, 100, 110, 130)}, // past the end of its bar too
        {onSecond, {plot}, past, CRect(90, 100, 110, 124)},                     // whose end it does not cross
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ClearOfCategoryLabels(c.label, categories, c.rooms, c.bar, 2), c.placed)
            << testing::PrintToString(c.label);
    }

    // In a bar chart the category labels lie left of the axis, and a label moves further left, or right of the axis.
    const CategoryLabels lying{{{78, 40, 98, 52}}, 100, true};
    const CRect label(85, 42, 97, 54);
    EXPECT_EQ(ClearOfCategoryLabels(label, lying, std::vector{plot}, {}, 2), CRect(64, 42, 76, 54));
    EXPECT_EQ(ClearOfCategoryLabels(label, lying, std::vector{plot}, CRect(70, 40, 100, 54), 2), CRect(56, 42, 68, 54));
    // Ending at 74 it would start at 62, outside the room from 70, so it crosses the axis to 100 +
    // 4.
    EXPECT_EQ(ClearOfCategoryLabels(label, lying, std::vector{CRect(70, 20, 300, 200)}, {}, 4),
              CRect(104, 42, 116, 54));
}
