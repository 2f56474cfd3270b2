/*
 * Draws small charts onto a test canvas and checks where the axes, their ticks, gridlines and
 * labels end up. A test sets the data model first and draws next, since the plot rectangle, the
 * step and the number of divisions it then reads are results of the draw. Most checks find an
 * element by its colour: it gets an ink of its own, whose bounds or pixel count are taken. Label
 * texts come from a recording instead, for which the chart's device context is pointed at the
 * recorder before another draw.
 */
#include "core/model/Palette.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/series/CChart2Series.h"
#include "elements/titles/CChartUnitTitle.h"
#include "resources/ResourceIds.h"
#include "tests/support/DrawnChart.h"
#include "tests/support/GdiRecording.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Bars are columns lying on their side, so the type needs both bits; the value axis then runs from
// left to right.
constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
// Two unlikely colours, so that gridlines and labels can be told apart where one picture has both.
constexpr COLORREF kInk = RGB(1, 2, 200);
constexpr COLORREF kGridInk = RGB(3, 150, 4);

void UseInk(tagPATTERNPROPERTY& line)
{
    // The border colour counts only in custom mode; an automatic axis line is drawn black whatever
    // crBorder holds.
    line.nLineMode = MODE_CUSTOM;
    line.crBorder = kInk;
}

/// Unsmoothed, so that the labels' pixels have exactly this colour.
void UseInkForLabels(tagAXISPROPERTY& axis)
{
    axis.crColor = kInk;
    axis.lf.lfQuality = NONANTIALIASED_QUALITY;
}

/// The value axis' labels of a column chart, read back as numbers. Such a chart draws them after its category labels.
std::vector<double> ReadValueLabels(DrawnChart& drawn)
{
    // The recorder has to live through the draw, as m_pDC points at its context; Finish then hands
    // over the texts in the order they were drawn.
    GdiRecording recording;
    drawn.chart.m_pDC = &recording.Dc();
    drawn.chart.Draw();
    std::vector<DrawnText> texts = recording.Finish().texts;
    // Labels are found by position, so empty texts must go first. The category labels themselves
    // therefore have to be non-empty, or the count of categories would skip too many texts and
    // miss the first values.
    std::erase_if(texts, [](const DrawnText& drawn) { return drawn.text.empty(); });
    const int first = drawn.Data().m_arrCategories.GetSize();
    // Both ends of the axis carry a label: seven divisions have eight.
    const int count = drawn.Data().m_axisY.nDivisions + 1;
    // A fatal assertion cannot be used in a function that returns a value, so a short recording is
    // only reported here and the loop below stops at the end of the list.
    EXPECT_GE(std::ssize(texts), first + count);

    std::vector<double> values;
    for (int label = first; label < std::min<int>(first + count, std::ssize(texts)); ++label)
        values.push_back(std::wcstod(texts[label].text.c_str(), nullptr));
    return values;
}

/// Whether each label reads the value of its division, in so many units.
void ExpectLabelsReadTheirValues(DrawnChart& drawn, double unit)
{
    // A reference, because the draw inside ReadValueLabels may change the step: the labels are
    // compared with the step they were drawn with.
    const tagAXISPROPERTY& axis = drawn.Data().m_axisY;
    const std::vector<double> labels = ReadValueLabels(drawn);
    // Holds only for an axis that starts at zero. With a step of 15 the third label must read 30,
    // give or take 0.15; with a unit of 1e17 a label of 2 stands for 2e17.
    for (int label = 0; label < std::ssize(labels); ++label)
        EXPECT_NEAR(labels[label] * unit, label * axis.dStep, axis.dStep / 100) << label;
}

} // namespace

TEST(Axes, TheScaleTakesThreeDampedStepsInTheFirstDraw)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100}});
    drawn.WithoutTexts().Draw();

    // The first guess leaves the plot 15 below the layout area; the labels lift its bottom by 15 and a margin.
    EXPECT_EQ(drawn.Data().m_rcPlot.top, 24);
    EXPECT_EQ(drawn.Data().m_rcPlot.bottom, 267);
    const tagAXISPROPERTY& axis = drawn.Data().m_axisY;
    // Seven steps of 15 reach 105, enough for the value 100. The plot is 267 - 24 = 243 pixels
    // high, which leaves 34 whole pixels for a division and so 34 / 15 for a unit.
    EXPECT_EQ(axis.dStep, 15);
    EXPECT_EQ(axis.nDivisions, 7);
    EXPECT_DOUBLE_EQ(axis.dPixelsPerUnit, 34.0 / 15);
}

TEST(Axes, GridlinesAndTicksStandAtWholeSlots)
{
    // The origin lies off zero here, so that a mix-up of chart and canvas coordinates would show.
    DrawnChart drawn(CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, {{100, 0, 0, 0}}, kDefaultChartSize, {20, 10});
    UseInk(drawn.Data().m_axisY.patGrid);
    drawn.WithoutTexts().Draw();
    const CRect plot = drawn.Data().m_rcPlot + CPoint(20, 10);

    // The lowest of the seven lines stands one division above the foot. A CRect leaves out its
    // bottom row, hence the + 1 that takes this line in.
    EXPECT_EQ(drawn.canvas.BoundsOf(kInk), CRect(plot.left, plot.bottom - 7 * 34, plot.right, plot.bottom - 34 + 1));
    // A strip one pixel wide crosses each gridline once, so its ink counts the lines.
    EXPECT_EQ(drawn.canvas.Count(kInk, CRect(plot.right - 9, 0, plot.right - 8, plot.bottom)), 7);
}

TEST(Axes, TheCategoryAxisLineFollowsItsMode)
{
    const struct
    {
        int mode;
        COLORREF line; ///< Of the axis line and its ticks; none shows the plot area's border and fill.
    } cases[] = {{MODE_CUSTOM, kInk}, {MODE_AUTOMATIC, kBlack}, {MODE_NONE, CLR_NONE}};
    for (const auto& c : cases)
    {
        DrawnChart drawn(CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, {{100, 0, 0, 0}});
        // Gridlines could colour the pixels probed below.
        drawn.Data().m_axisY.bShowGrid = FALSE;
        // Set in all three modes, to show that only the custom one uses it.
        drawn.Data().m_axisX.patLine.crBorder = kInk;
        drawn.Data().m_axisX.patLine.nLineMode = c.mode;
        const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
        // Four categories put the first inner tick a quarter of the way along the plot.
        const int tick = plot.left + plot.Width() / 4;
        const bool none = c.line == CLR_NONE;
        // The tick reaches three pixels above the axis line but not four, and it is one pixel
        // wide: directly to its left only the axis line itself has the colour.
        EXPECT_EQ(drawn.canvas.Pixel(tick, plot.bottom - 3), none ? GetSysColor(COLOR_BTNFACE) : c.line) << c.mode;
        EXPECT_EQ(drawn.canvas.Pixel(tick - 1, plot.bottom), none ? GetSysColor(COLOR_BTNSHADOW) : c.line) << c.mode;
        EXPECT_NE(drawn.canvas.Pixel(tick, plot.bottom - 4), c.line) << c.mode;
        EXPECT_NE(drawn.canvas.Pixel(tick - 1, plot.bottom - 3), c.line) << c.mode;
    }
}

TEST(Axes, TheCategoryAxisLiesOnTheZeroLine)
{
    // From -15 to 25 in eight divisions of 31 pixels.
    DrawnChart columns(CHART_TYPE_COLUMN, {{-10, 22}});
    CRect plot = columns.WithoutTexts().Draw().Data().m_rcPlot;
    // Zero lies three divisions above -15, at 276 - 93 = 183, and the axis rectangle hangs down
    // from there instead of from the foot of the plot.
    EXPECT_EQ(columns.Frame().CategoryAxis()->GetAxisRect(),
              CRect(plot.left, 276 - 3 * 31, plot.right, 276 - 3 * 31 + 18 + 15));

    // From -20 to 30 in five or from -15 to 25 in eight, as the width of the labels allows.
    DrawnChart bars(kBar, {{-10, 22}});
    plot = bars.WithoutTexts().Draw().Data().m_rcPlot;
    const double step = bars.Data().m_axisY.dStep;
    // The place of zero worked out below holds for these two steps only.
    ASSERT_TRUE(step == 10 || step == 5) << step;
    // Divide first, then multiply, because a division takes whole pixels: a plot 304 wide has five
    // of 60, which puts zero at 120, not at 121.
    const int zero = step == 10 ? 2 * (plot.Width() / 5) : 3 * (plot.Width() / 8);
    EXPECT_EQ(bars.Frame().CategoryAxis()->GetAxisRect().right, plot.left + zero);
}

TEST(Axes, FixedLimitsBoundTheAxis)
{
    const struct
    {
        int kind;
        double min, max;
        double first;  ///< Label, at the foot.
        bool labelled; ///< The maximum, which whole steps from the first label reach.
    } cases[] = {
        {kFixedMaximum, 0, 150, 0, true},
        {kFixedBoth, 10, 50, 10, true},
        {kFixedBoth, -50, 150, -50, true},
        {kFixedMaximum, 0, 137, 0, false},
    };
    // The first value lies beyond each maximum in the table, and the last lies below the foot of
    // 10, so both ends get clipped in some case.
    const std::vector<double> values = {197.5, 100, 30, 0};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
        DrawnChart drawn(CHART_TYPE_COLUMN, {values});
        UseInkForLabels(drawn.Data().m_axisY);
        UseInk(drawn.Data().m_axisY.patGrid);
        // UseInk has set the custom mode; only the colour is replaced, since the labels already
        // have kInk.
        drawn.Data().m_axisY.patGrid.crBorder = kGridInk;
        drawn.Data().SetCustomYMinMax(c.min, c.max, c.kind);
        const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
        const auto& series = static_cast<CChart2Series&>(*drawn.Frame().GetSeries(0));

        // A value beyond the maximum stops at the axis' end, which the top gridline marks if it is labelled.
        const int end = series.GetBarRect(0).top;
        // Collected from the top down near the right edge of the plot, so the first entry is the
        // top gridline.
        std::vector<int> gridlines;
        for (int y = plot.top; y < plot.bottom; ++y)
        {
            if (drawn.canvas.Pixel(plot.right - 2, y) == kGridInk)
                gridlines.push_back(y);
        }
        // Fatal, because the first two entries are read next.
        ASSERT_GE(gridlines.size(), 3U);
        const int division = gridlines[1] - gridlines[0];
        EXPECT_GE(end, plot.top);
        // A maximum of 137 is no whole number of round steps from 0, so the axis runs on above its
        // top gridline, though by less than one division.
        EXPECT_EQ(std::abs(gridlines[0] - end) <= 1, c.labelled);
        EXPECT_LT(gridlines[0] - end, division);
        // The labels stand beside the gridlines, from the foot to the top one.
        EXPECT_NEAR(drawn.canvas.BoundsOf(kInk).top, gridlines[0] - 10, 3);
        EXPECT_NEAR(drawn.canvas.BoundsOf(kInk).bottom, plot.bottom, 3);

        // The others lie in proportion between the foot and the end, and one below the first label at the foot.
        for (int point = 1; point < 4; ++point)
        {
            // From 10 to 50, the value 30 stands at half the height, 100 is held at 50 and reaches
            // the end, and 0 is held at 10 and has no height.
            const double shown = std::clamp(values[point], c.first, c.max);
            const double height = (shown - c.first) / (c.max - c.first) * (plot.bottom - end);
            const CRect bar = series.GetBarRect(point);
            EXPECT_NEAR(shown >= 0 ? bar.top : bar.bottom, plot.bottom - height, 2) << values[point];
        }
    }
}

TEST(Axes, AFixedMinimumAloneStartsTheAxis)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{197.5, 0}});
    // The kind fixes the minimum alone, so the 0 passed as maximum does not bound the axis.
    drawn.Data().SetCustomYMinMax(20, 0, kFixedMinimum);
    const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
    const tagAXISPROPERTY& axis = drawn.Data().m_axisY;
    // The labels start at the fixed value itself, and the steps are counted from there, not from
    // zero.
    EXPECT_EQ(drawn.Frame().ValueAxis()->Divide(plot.Height()).start, 20);
    EXPECT_GE(20 + axis.nDivisions * axis.dStep, 197.5);
    const CRect zero = static_cast<CChart2Series&>(*drawn.Frame().GetSeries(0)).GetBarRect(1);
    // The value 0 lies below the foot of 20: its column shrinks to nothing there instead of
    // hanging out of the plot.
    EXPECT_EQ(zero.top, plot.bottom);
    EXPECT_EQ(zero.bottom, plot.bottom);
}

TEST(Axes, WideCategoryLabelsAreThinned)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {std::vector<double>(12, 1.0)});
    UseInkForLabels(drawn.Data().m_axisX);
    CStringArray& labels = drawn.Data().m_arrCategories;
    // With the other labels empty, ink can come from the one long label only.
    for (CString& label : labels)
        label.Empty();
    labels[1] = L"A label of several slots";
    // Thinning goes by the widest label and keeps the first one, so the second is passed over and
    // leaves no ink at all.
    EXPECT_EQ(drawn.WithoutTexts().Draw().canvas.Count(kInk), 0);

    std::swap(labels[0], labels[1]);
    const CRect plot = drawn.Draw().Data().m_rcPlot;
    // In first place the same label is drawn, and its ink begins at the middle of the first of the
    // twelve slots.
    EXPECT_NEAR(drawn.canvas.BoundsOf(kInk).left, plot.left + plot.Width() / 12 / 2, 2);
}

TEST(Axes, CategoryLabelsStayReadableOverNegativeColumns)
{
    for (const DWORD type : {CHART_TYPE_COLUMN, kBar})
    {
        DrawnChart drawn(type, {{-50, -50}});
        UseInkForLabels(drawn.Data().m_axisX);
        drawn.WithoutTexts().Draw();
        // Negative columns hang from the zero line, where the category labels stand too. Ink
        // inside the column shows that the label is painted over it and not hidden beneath.
        const CRect bar = static_cast<CChart2Series&>(*drawn.Frame().GetSeries(0)).GetBarRect(0);
        EXPECT_GT(drawn.canvas.Count(kInk, bar), 10) << std::hex << type;
    }
}

TEST(Axes, AnAreaHasALabelOnEveryTick)
{
    for (const int categories : {2, 5})
    {
        DrawnChart drawn(CHART_TYPE_AREA, {std::vector<double>(categories, 1.0)});
        UseInkForLabels(drawn.Data().m_axisX);
        drawn.WithoutTexts().Draw();
        // An area runs from the first category to the last, so five categories have four divisions
        // between them and a label at both ends.
        EXPECT_EQ(drawn.Data().m_axisX.nDivisions, categories - 1);
        // If the last label were missing, the ink would end about a whole division further left.
        EXPECT_GT(drawn.canvas.BoundsOf(kInk).right, drawn.Data().m_rcPlot.right - categories);
    }
}

TEST(Axes, AHiddenCategoryAxisStillCountsTheCategories)
{
    DrawnChart drawn(CHART_TYPE_LINE, {{1, 2}});
    drawn.Data().m_axisX.bVisible = FALSE;
    // The first draw sees two categories and the second three, so a count left over from the first
    // would fail below.
    drawn.Draw().Data().Values(0).Add(3);
    drawn.Data().SyncSeriesProperty(0);
    EXPECT_EQ(drawn.Draw().Data().m_axisX.nDivisions, 3);
}

TEST(Axes, ALoadedScaleShowsOnceUnlessItCannotBeDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        // The first scale can be drawn. The others have a step of zero, a value that is no number,
        // or far too many divisions, and are replaced in the first draw already.
        AxisScale stored;
        double firstStep;
    } cases[] = {
        {{50, 7, 1.5}, 50}, {{0, 7, 1.5}, 15}, {{nan, 7, 1.5}, 15}, {{50, 7, nan}, 15}, {{50, 1 << 30, 1.5}, 15}};
    for (const auto& c : cases)
    {
        DrawnChart drawn(CHART_TYPE_COLUMN, {{100}});
        CChartData saved = drawn.WithoutTexts().Draw().Data();
        saved.m_bLoaded = true;
        saved.m_axisY.dStep = c.stored.step;
        saved.m_axisY.nDivisions = c.stored.divisions;
        saved.m_axisY.dPixelsPerUnit = c.stored.pixelsPerUnit;

        // Built without values of its own: the data, the stored scale and the loaded mark arrive
        // together through Copy.
        DrawnChart loaded(CHART_TYPE_COLUMN, {});
        loaded.Data().Copy(saved);
        // The two draws differ on purpose. The first may show the stored step of 50, while the
        // second chooses for itself and comes to 15, as for any chart with the value 100.
        EXPECT_EQ(loaded.Draw().Data().m_axisY.dStep, c.firstStep);
        EXPECT_EQ(loaded.Draw().Data().m_axisY.dStep, 15);
    }
}

TEST(Axes, AFontHeightOfEitherSignGivesTheSameRoom)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100}});
    // GDI reads a negative lfHeight as the height of the characters and a positive one as that of
    // the cell. The layout goes by the size alone, so the plot ends at 267 as it does with the
    // default font.
    drawn.Data().m_axisY.lf.lfHeight = -15;
    drawn.WithoutTexts().Draw();
    EXPECT_EQ(drawn.Data().m_rcPlot.bottom, 267);
    EXPECT_EQ(drawn.Data().m_axisY.nDivisions, 7);
}

TEST(Axes, FixedEndsBeyondAllSharesLeaveRoomForTheLabels)
{
    const struct
    {
        // Shares are fractions, so a maximum of 50 means 5000 %. In the usual steps of 20 % that
        // would take 250 divisions, far too close for labels.
        int kind;
        double min, max;
    } cases[] = {{kFixedMaximum, 0, 50}, {kFixedBoth, -20, 30}};
    for (const auto& c : cases)
    {
        DrawnChart drawn(CHART_TYPE_COLUMN | CHART_TYPE_STACKED | CHART_TYPE_PERCENT, {{1, 2, 3}, {3, 2, 1}});
        drawn.Data().SetCustomYMinMax(c.min, c.max, c.kind);
        const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
        const tagAXISPROPERTY& axis = drawn.Data().m_axisY;
        // A division must be at least as high as the text, or neighbouring labels would overlap.
        EXPECT_GE(plot.Height() / axis.nDivisions, FontHeight(axis.lf)) << c.min << " to " << c.max;
    }
}

TEST(Axes, ALabelWholeStepsFromAFixedFootReadsTheValueItStandsFor)
{
    constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
    const struct
    {
        DWORD type;
        double min;
        double unit; ///< Of the values.
        std::wstring foot;
    } cases[] = {
        {CHART_TYPE_LINE | kPercent, -1e308, 1, L"-1e+302%"}, // as far as the axis reaches
        {CHART_TYPE_COLUMN, -0.3, 0.1, L"-0.3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " from " << c.min);
        std::vector<double> values;
        for (int value = 1; value <= 6; ++value)
            values.push_back(value * c.unit);
        DrawnChart drawn(c.type, DrawnChart::Table(3, values));
        drawn.Data().m_title.SetText(L"Sales by region");
        // Names without digits at the start, so that the category labels are not taken for numbers
        // below.
        for (int category = 0; category < drawn.Data().m_arrCategories.GetSize(); ++category)
            drawn.Data().m_arrCategories[category] = L"Q";
        drawn.Data().SetCustomYMinMax(c.min, 0, kFixedMinimum);
        drawn.Draw();

        GdiRecording recording;
        drawn.chart.m_pDC = &recording.Dc();
        drawn.chart.Draw();
        // Labels of a percent chart read a hundred times the share, and the step has to be scaled
        // likewise for the comparison.
        const double step = drawn.Data().m_axisY.dStep * ((c.type & CHART_TYPE_PERCENT) ? 100 : 1);
        std::vector<std::wstring> labels;
        for (const DrawnText& text : recording.Finish().texts)
        {
            wchar_t* end = nullptr;
            const double value = std::wcstod(text.text.c_str(), &end);
            // When no number was read, wcstod leaves the end at the start of the text; this drops
            // the title and the category names.
            if (end == text.text.c_str())
                continue;
            labels.push_back(text.text);
            // A sum of whole steps that meets zero, as exactly as doubles can, stands for zero.
            EXPECT_TRUE(value == 0 || std::abs(value) > step / 1e6) << testing::PrintToString(text.text);
        }
        // Without this check the test would pass when no number was drawn at all.
        EXPECT_NE(std::ranges::find(labels, c.foot), labels.end()) << testing::PrintToString(labels);
    }
}

TEST(Axes, ThinnedCategoryLabelsStandApart)
{
    for (const DWORD type : {CHART_TYPE_AREA, CHART_TYPE_LINE | CHART_TYPE_MARKERONLY})
    {
        // Underscores run together, so that only the room between two labels is blank.
        DrawnChart drawn(type, {std::vector<double>(200, 1.0)});
        UseInkForLabels(drawn.Data().m_axisX);
        for (CString& label : drawn.Data().m_arrCategories)
            label = L"___";
        drawn.WithoutTexts().Draw();

        const CRect ink = drawn.canvas.BoundsOf(kInk);
        // The scan starts on an inked column, so one label is already under way. A later one is
        // counted when ink follows a blank run, whose width is the room between the two.
        int labels = 1;
        int blank = 0;
        for (int x = ink.left; x < ink.right; ++x)
        {
            if (drawn.canvas.Count(kInk, CRect(x, ink.top, x + 1, ink.bottom)) == 0)
            {
                ++blank;
                continue;
            }
            if (blank > 0)
            {
                EXPECT_GE(blank, 3) << std::hex << type << " at " << std::dec << x;
                ++labels;
            }
            blank = 0;
        }
        // A single label would have no gaps to measure and pass unnoticed.
        EXPECT_GT(labels, 5) << std::hex << type;
    }
}

TEST(Axes, AFullStackEndsAtTheFixedEndOrAtAHundredPercent)
{
    const struct
    {
        double max;
        bool atPlotTop; ///< An axis that ends at 100 % has it there, wherever its last division lies.
    } cases[] = {{0.5, false}, {1.0, true}, {50.0, false}};
    for (const auto& c : cases)
    {
        DrawnChart drawn(CHART_TYPE_COLUMN | CHART_TYPE_STACKED | CHART_TYPE_PERCENT, {{1, 2, 3}, {3, 2, 1}});
        drawn.Data().SetCustomYMinMax(0, c.max, kFixedMaximum);
        const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
        // Cut at 0.5, the stack ends half a unit above the foot; with a maximum of 50 it ends at
        // one unit, far below the top. At exactly 1 the top of the plot counts, because divisions
        // of whole pixels may stop slightly short of it.
        const double end =
            c.atPlotTop ? plot.top : plot.bottom - std::min(c.max, 1.0) * drawn.Data().m_axisY.dPixelsPerUnit;
        // The second series lies on the first, so the top of its column is the end of the whole
        // stack.
        const int top = static_cast<CChart2Series&>(*drawn.Frame().GetSeries(1)).GetBarRect(0).top;
        EXPECT_NEAR(top, end, 1) << c.max;
    }
}

TEST(Axes, LongNumbersOnTheValueAxisAreNotCut)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{1e9, 3e9}});
    UseInkForLabels(drawn.Data().m_axisY);
    drawn.WithoutTexts().Draw();
    const CRect ink = drawn.canvas.BoundsOf(kInk);
    // Cut digits would show as missing width, so the ink must be about as wide as a ten-digit
    // number. The next check keeps that ink out of the plot.
    EXPECT_GE(ink.Width(), drawn.chart.MeasureText(drawn.Data().m_axisY.lf, L"3150000000").cx - 2);
    EXPECT_LE(ink.right, drawn.Data().m_rcPlot.left);
}

TEST(Axes, LongCategoryNamesLeaveABarChartItsBars)
{
    DrawnChart drawn(kBar, {{5, 8}});
    drawn.Data().m_arrCategories[0] = L"A category name far longer than the whole chart is wide, as some sheets have";
    drawn.WithoutTexts().Draw();
    const CRect plot = drawn.Data().m_rcPlot;
    // The names of a bar chart stand beside the plot and take their room from its width, so they
    // have to be limited.
    EXPECT_GT(plot.Width(), drawn.Data().m_rcLayout.Width() / 3);
    const CRect bar = static_cast<CChart2Series&>(*drawn.Frame().GetSeries(0)).GetBarRect(1);
    EXPECT_GT(drawn.canvas.Count(AutomaticColor(0), bar), 10);
}

TEST(Axes, NeighbouringLabelsShowTheStepBetweenThem)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{0.0000012, 0.0000025, 0.000003, 0.0000041}});
    drawn.WithoutTexts().Draw().Draw();
    // Makes sure the case is a hard one. With a step of 0.0000006, six decimals would show both
    // 0.0000006 and 0.0000012 as 0.000001.
    ASSERT_LT(drawn.Data().m_axisY.dStep, 0.000001);
    ExpectLabelsReadTheirValues(drawn, 1);
}

TEST(Axes, AClearedUnitLeavesTheLabelsTheirFullValues)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{2e17, 2.8e17, 1e17}});
    drawn.WithoutTexts().Draw().Draw();
    // The axis shows its values in units of 1e17 at first, so the labels are small numbers.
    ExpectLabelsReadTheirValues(drawn, 1e17);

    CChartUnitTitle unit(*drawn.Frame().ValueAxis());
    // The title is selected before it gets the command, and the command does the clearing: the
    // test does not touch bShow itself.
    unit.Select();
    unit.OnCommand(ID_CHART_CLEAR, 0);
    drawn.Draw();
    EXPECT_FALSE(drawn.Data().m_axisY.unitTitle.bShow);
    ExpectLabelsReadTheirValues(drawn, 1);
}

TEST(Axes, ValueLabelsFollowAScaleThatChangedWhileTheAxisWasHidden)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{10, 30, 20}});
    drawn.WithoutTexts().Draw();
    tagAXISPROPERTY& axis = drawn.Data().m_axisY;
    axis.bVisible = FALSE;
    drawn.Draw();
    // Copied out, because axis refers to the live data and shows the new step after the next draw.
    const double hiddenStep = axis.dStep;
    drawn.Data().m_bFixedMax = TRUE;
    drawn.Data().m_dFixedMax = 3000;
    drawn.Draw();
    // If the step had stayed the same, outdated labels would go unnoticed below.
    ASSERT_NE(axis.dStep, hiddenStep);

    axis.bVisible = TRUE;
    ExpectLabelsReadTheirValues(drawn, 1);
}
