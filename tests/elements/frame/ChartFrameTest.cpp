/*
 * Checks the chart's frame, which holds the axis and series elements: how they follow changes in
 * the data, what a mouse press selects, how texts scale with the layout area and what the tip
 * names. Presses and tips are aimed at points worked out from the plot rectangle, so the chart has
 * to be drawn first. The selection lives in the elements and the frame and shows in the picture at
 * the next draw.
 */
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/series/CChartSeries.h"
#include "resources/ResourceIds.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

TEST(ChartFrame, SeriesElementsFollowTheData)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{1}, {2}, {3}, {4}});
    const CChartSeries* third = drawn.Draw().Frame().GetSeries(2);

    drawn.chart.RemoveSeries(1);
    // The same object moves from index 2 to 1, so what it holds, such as a selection, stays with
    // its series.
    EXPECT_EQ(drawn.Frame().GetSeries(1), third);
    EXPECT_EQ(third->GetIndex(), 1);

    // Removed from the data alone, behind the frame's back; the next draw brings the number of
    // elements in line.
    drawn.Data().RemoveSeries(2);
    EXPECT_EQ(drawn.Draw().Frame().GetSeriesCount(), 2);
}

TEST(ChartFrame, APressSelectsOneElementAndItsHandlesInvertThePicture)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100, 1}});
    const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;
    // Just outside the plot's corner, where a handle of the value axis lies. Handles invert what
    // is below them, so white turns black.
    const CPoint besideCorner(plot.left - 2, plot.top - 2);
    const auto press = [&](CPoint point) { drawn.chart.OnRButtonDown(MK_RBUTTON, point); };

    press({plot.left - 5, plot.CenterPoint().y});
    EXPECT_TRUE(drawn.Frame().ValueAxis()->m_bSelected);
    EXPECT_EQ(drawn.Draw().canvas.Pixel(besideCorner), kBlack);
    // The axis is still selected, but the preview shows no handles.
    drawn.chart.m_mode = ChartMode::HostPreview;
    EXPECT_EQ(drawn.Draw().canvas.Pixel(besideCorner), kWhite);

    // The middle of the first of two categories, on the second gridline: divisions are 34 pixels
    // high here.
    press({plot.left + plot.Width() / 4, plot.bottom - 2 * 34});
    EXPECT_TRUE(drawn.Frame().GetSeries(0)->m_bSelected) << "a series wins over the gridline behind it";
    EXPECT_FALSE(drawn.Frame().ValueAxis()->m_bSelected);

    // Half a division above that gridline and beside the low second column, so only the plot area
    // is hit.
    press({plot.right - 20, plot.bottom - 2 * 34 - 17});
    EXPECT_TRUE(drawn.Frame().IsPlotSelected());
    EXPECT_FALSE(drawn.Frame().IsElementSelected());

    press({plot.right - 20, plot.top - 5});
    EXPECT_EQ(drawn.chart.m_nHit, CHART_HIT_PLOT);
    EXPECT_FALSE(drawn.Frame().IsPlotSelected() || drawn.Frame().IsElementSelected());
}

TEST(ChartFrame, TextsScaleWithTheLayoutAreaAndComeBackExactly)
{
    DrawnChart drawn(CHART_TYPE_COLUMN, {{1, 2}});
    CChartData& data = drawn.Data();
    data.SetDataSignKind(kLabelChoiceValue);
    data.m_axisX.ptTitleOffset = {10, 10};
    const CRect full = drawn.WithoutTexts().Draw().Data().m_rcLayout;
    ASSERT_EQ(full.Size(), CSize(423, 282));

    const CRect third(full.TopLeft(), CSize(141, 282));
    // The new area is stored first; ScaleToPlotRect gets the old one and compares the two.
    data.m_rcLayout = third;
    drawn.Frame().ScaleToPlotRect(full);
    // 141 is a third of 423, so 15 becomes 5. The offset shrinks from 10 to 3 across, but keeps
    // its 10 downwards because the height is unchanged.
    EXPECT_EQ(data.m_axisY.lf.lfHeight, 5);
    EXPECT_EQ(data.m_axisY.nBaseHeight, 5);
    EXPECT_EQ(data.m_arrSeries[0].points[1].label.lf.lfHeight, 5);
    EXPECT_EQ(data.m_axisX.ptTitleOffset, CPoint(3, 10));

    data.m_rcLayout = full;
    drawn.Frame().ScaleToPlotRect(third);
    EXPECT_EQ(data.m_axisY.lf.lfHeight, 15);
    // The base height stays at the 5 stored while shrinking and does not follow the font back up
    // to 15.
    EXPECT_EQ(data.m_axisY.nBaseHeight, 5);
}

TEST(ChartFrame, TheTipNamesWhatLiesUnderTheCursor)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    DrawnChart drawn(CHART_TYPE_COLUMN, {{100, 1}});
    const CRect plot = drawn.WithoutTexts().Draw().Data().m_rcPlot;

    const struct
    {
        CPoint point;
        UINT name;
    } cases[] = {{{plot.left - 12, plot.CenterPoint().y}, IDS_VALUE_AXIS},
                 {{plot.CenterPoint().x, plot.bottom + 8}, IDS_CATEGORY_AXIS},
                 {{plot.right - 20, plot.bottom - 2 * 34}, IDS_VALUE_GRIDLINES},
                 {{plot.right - 20, plot.bottom - 2 * 34 - 17}, IDS_PLOT_AREA}};
    for (const auto& c : cases)
    {
        // The mouse is not moved; the chart's origin is shifted under it. With the cursor at (500,
        // 400) and a point of (50, 120), the origin becomes (450, 280).
        drawn.chart.m_ptOrigin = cursor - c.point;
        EXPECT_EQ(drawn.Frame().GetTipText(), LoadText(c.name));
    }
}
