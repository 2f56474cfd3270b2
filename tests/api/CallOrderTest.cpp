// Hosts copy, save and place charts at any time, not only after a draw.

#include "classlib/base/CMemFile.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
/// Whether the chart has been drawn when the host takes it further, and its type.
class ChartInTransit : public testing::TestWithParam<std::tuple<bool, DWORD>>
{
protected:
    // Sets the type before the cells, and draws only if the parameter asks for it, so that each
    // test starts from a chart either never drawn or drawn once.
    ChartInTransit()
    {
        const auto [drawn, type] = GetParam();
        host.AddEmptyChart();
        SetChartType(type, 0, 0, host.doc);
        host.SetCells(0, TestHost::kSampleRange);
        if (drawn)
            PictureOf(0);
        // A pie's first draw takes the plot's fill away, which no later one may do.
        SetChartBkColor(RGB(10, 20, 200), CHART_ELEM_PLOTAREA, 0, 0, host.doc);
    }

    // Draws one sheet without selection handles, as those would make two otherwise equal charts
    // differ.
    std::vector<COLORREF> PictureOf(int sheet)
    {
        host.sheet = sheet;
        EraseTrackerHandle(sheet, host.doc);
        return host.Paint().Pixels();
    }

    TestHost host;
};

// The copy goes from sheet 0 to sheet 1.
TEST_P(ChartInTransit, CopyLooksLikeItsSource)
{
    ASSERT_TRUE(CopyChart(0, 1, host.doc));
    EXPECT_TRUE(PictureOf(1) == PictureOf(0));
}

// Also copies the loaded chart before it has been drawn.
TEST_P(ChartInTransit, ReopenedChartAndItsCopyLookLikeTheSavedOne)
{
    CMemFile file;
    ASSERT_TRUE(Save(&file, 0, host.doc));
    // Saving leaves the position at the end of the file, where Load would find nothing.
    file.SeekToBegin();
    ASSERT_TRUE(Load(&file, 1, host.doc, FALSE, 7, 4));
    host.sheet = 1;
    host.BindCharts();
    ASSERT_TRUE(CopyChart(1, 2, host.doc));

    const std::vector<COLORREF> saved = PictureOf(0);
    EXPECT_TRUE(PictureOf(1) == saved);
    EXPECT_TRUE(PictureOf(2) == saved);
}

// Gives four cases: drawn or not, for columns and for a pie.
INSTANTIATE_TEST_SUITE_P(, ChartInTransit,
                         testing::Combine(testing::Bool(), testing::Values<DWORD>(CHART_TYPE_COLUMN, CHART_TYPE_PIE)));

// Coordinates at the limits of int must not spoil the chart.
TEST(HostCoordinates, ExtremeOnesLeaveAChartThatSavesAndReopens)
{
    for (const DWORD type : {CHART_TYPE_LINE, CHART_TYPE_COLUMN, CHART_TYPE_AREA, CHART_TYPE_PIE})
    {
        SCOPED_TRACE(type);
        TestHost host;
        host.AddChart(type);
        // The width, INT_MAX minus INT_MIN, is 4294967295 and does not fit in an int.
        const CRect everything(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        SetMaxCellArea(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, host.doc);
        SetChartRect(0, &everything, 0, host.doc, FALSE);
        for (const int origin : {0, INT_MIN, INT_MAX})
        {
            SetDCOrg(origin, origin, 0, host.doc);
            host.Paint();
            // Scrolling by either extreme must not overflow the rectangle into an empty one.
            EXPECT_FALSE(host.ChartRect().IsRectEmpty());
        }

        CMemFile file;
        ASSERT_TRUE(Save(&file, 0, host.doc));
        file.SeekToBegin();
        EXPECT_TRUE(Load(&file, 1, host.doc, FALSE, 7, 4));
    }
}
} // namespace
