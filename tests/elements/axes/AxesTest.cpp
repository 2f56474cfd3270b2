#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr COLORREF kInk = RGB(1, 2, 200);

void UseInk(tagPATTERNPROPERTY& line)
{
    line.nLineMode = MODE_CUSTOM;
    line.crBorder = kInk;
}

/// Unsmoothed, so that the labels' pixels have exactly this colour.
void UseInkForLabels(tagAXISPROPERTY& axis)
{
    axis.crColor = kInk;
    axis.lf.lfQuality = NONANTIALIASED_QUALITY;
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
    EXPECT_EQ(axis.dStep, 15);
    EXPECT_EQ(axis.nDivisions, 7);
    EXPECT_DOUBLE_EQ(axis.dPixelsPerUnit, 34.0 / 15);
}

TEST(Axes, GridlinesAndTicksStandAtWholeSlots)
{
    DrawnChart drawn(CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, {{100, 0, 0, 0}}, kDefaultChartSize, {20, 10});
    UseInk(drawn.Data().m_axisY.patGrid);
    drawn.WithoutTexts().Draw();
    const CRect plot = drawn.Data().m_rcPlot + CPoint(20, 10);

    EXPECT_EQ(drawn.canvas.BoundsOf(kInk), CRect(plot.left, plot.bottom - 7 * 34, plot.right, plot.bottom - 34 + 1));
    EXPECT_EQ(drawn.canvas.Count(kInk, CRect(plot.right - 9, 0, plot.right - 8, plot.bottom)), 7);

    drawn.Data().m_axisY.bShowGrid = FALSE;
    drawn.Data().m_axisX.patLine.crBorder = kInk;
    drawn.Data().m_axisX.patLine.nLineMode = MODE_NONE;
    drawn.Draw();
    const int tick = plot.left + plot.Width() / 4;
    EXPECT_EQ(drawn.canvas.Pixel(tick, plot.bottom - 3), kInk);
    EXPECT_NE(drawn.canvas.Pixel(tick, plot.bottom - 4), kInk);
    EXPECT_NE(drawn.canvas.Pixel(tick - 1, plot.bottom - 3), kInk);
    EXPECT_EQ(drawn.canvas.Pixel(tick - 1, plot.bottom), kInk) << "the category line ignores its mode";
}

TEST(Axes, TheCategoryAxisLiesOnTheZeroLine)
{
    // From -15 to 25 in eight divisions of 31 pixels.
    DrawnChart columns(CHART_TYPE_COLUMN, {{-10, 22}});
    CRect plot = columns.WithoutTexts().Draw().Data().m_rcPlot;
    EXPECT_EQ(columns.Frame().CategoryAxis()->GetAxisRect(),
              CRect(plot.left, 276 - 3 * 31, plot.right, 276 - 3 * 31 + 18 + 15));

    // From -20 to 30 in five or from -15 to 25 in eight, as the width of the labels allows.
    DrawnChart bars(kBar, {{-10, 22}});
    plot = bars.WithoutTexts().Draw().Data().m_rcPlot;
    const double step = bars.Data().m_axisY.dStep;
    ASSERT_TRUE(step == 10 || step == 5) << step;
    const int zero = step == 10 ? 2 * (plot.Width() / 5) : 3 * (plot.Width() / 8);
    EXPECT_EQ(bars.Frame().CategoryAxis()->GetAxisRect().right, plot.left + zero);
}

TEST(Axes, FixedLimitsHideLabelsAndLeaveTheScale)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100}});
    UseInkForLabels(drawn.Data().m_axisY);
    drawn.Data().SetCustomYMinMax(30, 60, kFixedBoth);
    drawn.WithoutTexts().Draw();

    const CRect labels = drawn.canvas.BoundsOf(kInk);
    EXPECT_EQ(drawn.Data().m_axisY.nDivisions, 7);
    EXPECT_NEAR(labels.top, 267 - 4 * 34, 15);
    EXPECT_NEAR(labels.bottom, 267 - 2 * 34, 15);
}

TEST(Axes, WideCategoryLabelsAreThinned)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {std::vector<double>(12, 1.0)});
    UseInkForLabels(drawn.Data().m_axisX);
    CStringArray& labels = drawn.Data().m_arrCategories;
    for (CString& label : labels)
        label.Empty();
    labels[1] = L"A label of several slots";
    EXPECT_EQ(drawn.WithoutTexts().Draw().canvas.Count(kInk), 0);

    std::swap(labels[0], labels[1]);
    const CRect plot = drawn.Draw().Data().m_rcPlot;
    EXPECT_NEAR(drawn.canvas.BoundsOf(kInk).left, plot.left + plot.Width() / 12 / 2, 2);
}

TEST(Axes, AnAreaHasALabelOnEveryTick)
{
    for (const int categories : {2, 5})
    {
        DrawnChart drawn(CHART_TYPE_AREA, {std::vector<double>(categories, 1.0)});
        UseInkForLabels(drawn.Data().m_axisX);
        drawn.WithoutTexts().Draw();
        EXPECT_EQ(drawn.Data().m_axisX.nDivisions, categories - 1);
        EXPECT_GT(drawn.canvas.BoundsOf(kInk).right, drawn.Data().m_rcPlot.right - categories);
    }
}

TEST(Axes, AHiddenCategoryAxisStillCountsTheCategories)
{
    DrawnChart drawn(CHART_TYPE_LINE, {{1, 2}});
    drawn.Data().m_axisX.bVisible = FALSE;
    drawn.Draw().Data().Values(0).Add(3);
    drawn.Data().SyncSeriesProperty(0);
    EXPECT_EQ(drawn.Draw().Data().m_axisX.nDivisions, 3);
}

TEST(Axes, ALoadedScaleShowsOnceUnlessItCannotBeDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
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

        DrawnChart loaded(CHART_TYPE_COLUMN, {});
        loaded.Data().Copy(saved);
        EXPECT_EQ(loaded.Draw().Data().m_axisY.dStep, c.firstStep);
        EXPECT_EQ(loaded.Draw().Data().m_axisY.dStep, 15);
    }
}

TEST(Axes, AFontHeightOfEitherSignGivesTheSameRoom)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100}});
    drawn.Data().m_axisY.lf.lfHeight = -15;
    drawn.WithoutTexts().Draw();
    EXPECT_EQ(drawn.Data().m_rcPlot.bottom, 267);
    EXPECT_EQ(drawn.Data().m_axisY.nDivisions, 7);
}
