/*
 * Plays clicks, drags, menus and format dialogs into charts with axes and checks the workbook, the
 * host's messages and the series themselves. The first click selects a series and the second a
 * point, and a drag then shifts all cells of the series or writes the one cell of the point.
 * Show() makes a new chart and forgets earlier writes, but leaves the cells as they are, so tests
 * that loop set a cell again or read it first. Places come from the painted chart and are read
 * after Show().
 */
#include "core/model/Numeric.h"
#include "elements/series/CDragToolTip.h"
#include "elements/series/CValueDrag.h"
#include "resources/ResourceIds.h"
#include "tests/interaction/SeriesFixture.h"
#include "tests/support/DialogDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The type is a set of flags; the percent chart carries the stacked flag as well.
constexpr DWORD kStackedColumns = CHART_TYPE_COLUMN | CHART_TYPE_STACKED;
constexpr DWORD kPercentColumns = kStackedColumns | CHART_TYPE_PERCENT;

/// From the end of a column to a place inside it.
constexpr CSize kInside(0, 4);

class SeriesInput : public SeriesFixture
{
protected:
    /// The way up the screen that stands for so much on the value axis.
    CSize Up(double units) const { return {0, -Round(units * Data().m_axisY.dPixelsPerUnit)}; }
    // The mouse moves in whole pixels, so this is the finest step that a drag can give a value,
    // and the measure for tolerances.
    double UnitsPerPixel() const { return 1 / Data().m_axisY.dPixelsPerUnit; }

    // Works the dialog that the command opens for the current selection, so a series or a point
    // has to be selected first. The choice is clicked before the button, which ends the dialog
    // with IDOK or IDCANCEL.
    void Format(UINT command, int choice, int button)
    {
        DialogDriver::Run([&] { OnCommand(command, 0, host.sheet, host.doc); },
                          [&](DialogDriver& dialog) {
                              dialog.Click(choice);
                              dialog.Click(button);
                          });
    }
};

} // namespace

TEST_F(SeriesInput, ClicksTellTheHostTheRangeAndThenTheCell)
{
    const HostMessage range{WM_CHART_SELECTRANGE, {2, 4, 5, 4, 0}};
    Show(CHART_TYPE_LINE);
    SelectPoint(Point(2, 2));
    input.Click(CRect(Point(2, 0), Point(2, 1)).CenterPoint()); // on the line, but on no point
    input.Click(Point(2, 0));
    // Four clicks give three messages: the one between two points sends nothing. It does not end
    // the selection of single points either, or the last click would report the range again
    // instead of B4.
    EXPECT_THAT(host.messages, ElementsAre(range, HostMessage{WM_CHART_SELECTCELL, {4, 4, 0}},
                                           HostMessage{WM_CHART_SELECTCELL, {2, 4, 0}}));

    // A click on an empty place drops the selection, so the next click on a point starts over with
    // the range.
    input.Click(host.ChartRect().TopLeft() + CSize(8, 20));
    host.messages.clear();
    input.Click(Point(2, 0));
    EXPECT_THAT(host.messages, ElementsAre(range));
    EXPECT_THAT(host.book.writes, IsEmpty());
    EXPECT_FALSE(Data().m_bModified);
}

TEST_F(SeriesInput, DraggingAPointWritesTheValueThatPutsItThere)
{
    const struct
    {
        DWORD type;
        // The grip is where the mouse takes hold, relative to the point, and the way is how far it
        // goes. Some ways also lead across the value axis, such as the 17 pixels of the first
        // line, and that part must not count.
        CSize grip;
        CSize way;
    } cases[] = {{CHART_TYPE_LINE, {0, 0}, {17, -30}},
                 {CHART_TYPE_LINE | CHART_TYPE_STACKED, {0, 0}, {0, -15}},
                 {kStackedColumns, kInside, {0, 20}},
                 {kPercentColumns, kInside, {0, -20}},
                 {CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL, {-4, 0}, {30, 9}},
                 {CHART_TYPE_AREA | CHART_TYPE_STACKED, {4, 9}, {0, -15}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        // The workbook outlives the round, and the last drag has changed this cell.
        host.book.Set(L"C3", 25);
        Show(c.type);
        const CPoint before = Point(1, 1);
        SelectPoint(before + c.grip);
        input.Drag(before + c.grip, before + c.grip + c.way, [] { EXPECT_TRUE(IsTipShown()); });

        ASSERT_EQ(host.book.writes.size(), 1u);
        EXPECT_EQ(host.book.writes[0].cell, L"C3");
        EXPECT_EQ(Data().Values(1)[1], host.book.writes[0].value);
        const CSize moved = Point(1, 1) - before;
        const bool horizontal = c.type & CHART_TYPE_HORIZONTAL;
        // Only the part along the value axis moves the point: for the way (30, 9) of horizontal
        // columns that is 30 across and 0 down, give or take a pixel of rounding.
        EXPECT_NEAR(moved.cx, horizontal ? c.way.cx : 0, 1);
        EXPECT_NEAR(moved.cy, horizontal ? 0 : c.way.cy, 1);
        EXPECT_TRUE(Data().m_bModified);
        EXPECT_FALSE(IsTipShown());
    }
}

TEST_F(SeriesInput, TheTipOfADragReadsSmallValuesApart)
{
    host.book.Fill(L"B2", {{0.0000012, 0.0000025, 0.000003, 0.0000041}});
    Show(CHART_TYPE_COLUMN, L"A1:E2");
    for (const int index : {1, 2})
    {
        SelectPoint(Point(0, index) + kInside);
        // Built at the point's own place, the drag should read back the cell's value. With a fixed
        // two decimals both tips would say zero.
        const CValueDrag drag(Series(0), index, Series(0).Points()[index]);
        const CString tip = drag.TipText();
        EXPECT_NEAR(std::wcstod(tip, nullptr), Data().Values(0)[index], Data().m_axisY.dStep / 10) << tip.GetString();
    }
}

TEST_F(SeriesInput, DraggingASeriesShiftsItsPlottedCells)
{
    host.book.Set(L"D3", L"n/a");
    Show(kStackedColumns);
    // Taken before the drag, at the scale on which the mouse moves.
    const double pixel = UnitsPerPixel();
    const CPoint grip = Point(1, 0) + kInside;
    input.Drag(grip, grip + Up(10));

    // B3, C3 and E3 are written; the text in D3 has no value to shift and is left alone.
    EXPECT_EQ(host.book.writes.size(), 3u);
    EXPECT_NEAR(host.book.Number(L"B3"), 25, 2 * pixel);
    // The shift itself is only as exact as a pixel, but it is the same for each cell, so the
    // differences between them stay as they were.
    EXPECT_NEAR(host.book.Number(L"C3") - host.book.Number(L"B3"), 10, 1e-9);
    EXPECT_NEAR(host.book.Number(L"E3") - host.book.Number(L"B3"), 20, 1e-9);
}

TEST_F(SeriesInput, TheTipShowsWhatTheDraggedCellGets)
{
    // The value axis steps by 5, so the cells keep one decimal. The tips are compared as they look, in one font.
    const struct
    {
        bool onePoint;
        CSize way;
    } cases[] = {{true, {0, -13}}, {true, {0, 9}}, {false, {0, -11}}, {false, {0, 7}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "one point " << c.onePoint << ", " << c.way.cy << " pixels down");
        Show(CHART_TYPE_COLUMN);
        const CPoint grip = Point(1, 1) + kInside;
        // Read in each round, because the drags before have already changed the cell.
        const double before = host.book.Number(L"C3");
        if (c.onePoint)
            SelectPoint(grip);
        std::vector<COLORREF> shown;
        input.Drag(grip, grip + c.way,
                   [&] { shown = Canvas::Photograph(FindWindowW(nullptr, L"CDragToolTip")).Pixels(); });

        const double cell = host.book.Number(L"C3");
        // The tip of a point shows its new value, that of a series the shift: a cell that goes
        // from 25 to 30 reads 30.0 in the first case and 5.0 in the second.
        const double expected = c.onePoint ? cell : cell - before;
        CDragToolTip tip;
        ASSERT_TRUE(tip.Create(WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 20), &Series(1)));
        tip.ShowText(FormatText(L" %.1f ", expected));
        EXPECT_EQ(Canvas::Photograph(tip.m_hWnd).Pixels(), shown) << "the cell got " << cell;
    }
}

TEST_F(SeriesInput, DragsWithoutAResultWriteNothing)
{
    Show(kPercentColumns);
    // The topmost series of a percent stack ends at 100% whatever its value, so no value could
    // move its end.
    const CPoint top = Point(2, 1) + kInside;
    input.Drag(top, top + CSize(0, 20));

    // A move across the value axis and a move that returns to its start both leave the value as it
    // was.
    const CPoint middle = Point(1, 1) + kInside;
    input.Drag(middle, middle + CSize(12, 0));
    input.DragAlong({middle, middle + CSize(0, 20), middle});

    EXPECT_THAT(host.book.writes, IsEmpty());
    EXPECT_FALSE(Data().m_bModified);
}

TEST_F(SeriesInput, EscGivesUpTheDragOfASeriesOrOfAPoint)
{
    Show(CHART_TYPE_COLUMN);
    const CPoint grip = Point(1, 1) + kInside;
    input.Click(grip);
    // The order matters: the click before the loop selects the series, and the one at the end of
    // the first round selects the point for the second.
    for (const bool pointMode : {false, true})
    {
        ASSERT_EQ(Series(1).IsInPointMode(), pointMode);
        input.Drag(grip, grip + CSize(0, -20), [] { InputDriver::SendKey(VK_ESCAPE); });
        EXPECT_EQ(Point(1, 1) + kInside, grip);
        EXPECT_EQ(Series(1).IsInPointMode(), pointMode) << "the release of a drag given up is no click";
        input.Click(grip); // a second click selects the point
    }
    EXPECT_THAT(host.book.writes, IsEmpty());
    EXPECT_FALSE(IsModified(host.sheet, host.doc));
}

TEST_F(SeriesInput, TheGhostFollowsTheMouseAndALostCaptureEndsTheDrag)
{
    Show(CHART_TYPE_LINE);
    const CPoint grip = Point(2, 1);
    SelectPoint(grip);
    // A small area under the line, left of the grip, which the ghost crosses when it hangs 22
    // pixels lower.
    const CRect belowLine(grip + CSize(-9, 15), CSize(8, 12));
    const auto ghostPixels = [&] {
        // The ghost is drawn by XOR, so over the white background it shows the button colour
        // inverted.
        return Canvas::Photograph(host.ChartWindow()).Count(GetSysColor(COLOR_BTNFACE) ^ kWhite, belowLine);
    };
    input.Drag(grip, grip + CSize(0, 22), [&] {
        EXPECT_GT(ghostPixels(), 0);
        ReleaseCapture();
    });
    // Losing the capture ends the drag with its result, where Esc would throw it away.
    ASSERT_EQ(host.book.writes.size(), 1u);
    EXPECT_LT(host.book.Number(L"C4"), 10);
}

TEST_F(SeriesInput, TheGhostOfAWholeLineRunsOnlyWhereTheLineDoes)
{
    host.book.Set(L"B3", L"n/a");
    Show(CHART_TYPE_LINE);
    const CSize lift(0, -20);
    const CPoint grip = Point(1, 2);
    // Halfway from one point to the next, lifted as the drag is. The first cell, a text, has no place on the axis.
    const auto halfway = [&](int from) {
        // The rectangle between the points serves only for its centre, which is the middle of the
        // segment.
        return CRect(CRect(Point(1, from), Point(1, from + 1)).CenterPoint() + lift - CSize(4, 4), CSize(8, 8));
    };
    input.Click(grip);
    ASSERT_FALSE(Series(1).IsInPointMode());
    input.Drag(grip, grip + lift, [&] {
        const Canvas shown = Canvas::Photograph(host.ChartWindow());
        const COLORREF ghost = GetSysColor(COLOR_BTNFACE) ^ kWhite;
        EXPECT_EQ(shown.Count(ghost, halfway(0)), 0);
        EXPECT_GT(shown.Count(ghost, halfway(1)), 0);
        InputDriver::SendKey(VK_ESCAPE);
    });
    EXPECT_THAT(host.book.writes, IsEmpty());
}

TEST_F(SeriesInput, ALineIsHitWhereItRunsPastACellWithoutAValue)
{
    host.book.Set(L"C3", L"n/a");
    Show(CHART_TYPE_LINE);
    // A quarter of the way from the first value to the third, on the line as it is drawn past the text between them.
    const std::vector<CPoint>& points = Series(1).Points();
    // These places are relative to the chart, as HitTest and GetTipText take them, so the chart's
    // origin is not added.
    const CSize way = points[2] - points[0];
    const CPoint onLine = points[0] + CSize(way.cx / 4, way.cy / 4);
    EXPECT_TRUE(Series(1).HitTest(onLine));
    // The tip counts from 1 and names the point at the far end of the segment: series index 1,
    // point index 2.
    EXPECT_EQ(Series(1).GetTipText(onLine), L" Series2 Point3 ");
    // Nothing is drawn from the first value down to the text's place.
    const CPoint towardsText = points[0] + CSize((points[1] - points[0]).cx / 2, (points[1] - points[0]).cy / 2);
    EXPECT_FALSE(Series(1).HitTest(towardsText));
}

TEST_F(SeriesInput, ADragSurvivesTheDataChangingUnderIt)
{
    // The first range drops the column of the dragged point, the second the row of its whole
    // series.
    for (const LPCWSTR smaller : {L"A1:C4", L"A1:E2"})
    {
        Show(CHART_TYPE_COLUMN);
        const CPoint grip = Point(2, 3) + kInside;
        input.Drag(grip, grip + Up(5), [&] {
            host.SetCells(0, smaller);
            host.Paint();
        });
        EXPECT_THAT(host.book.writes, IsEmpty());
    }
}

TEST_F(SeriesInput, MenusFormatOrDeleteWhatIsSelected)
{
    const MenuLine clear{L"Clear(&A)", ID_SERIES_DELETE};
    Show(kStackedColumns);
    const CPoint at = Point(1, 1) + kInside;
    EXPECT_THAT(input.RightClick(at),
                ElementsAre(MenuLine{L"Format Data Series(&O)...", ID_FORMAT_SERIES}, MenuLine{}, clear));
    input.Click(at);
    // With a point selected the menu offers to format the point, yet Clear still removes its whole
    // series.
    EXPECT_THAT(input.RightClick(at, ID_SERIES_DELETE),
                ElementsAre(MenuLine{L"Format Data Point(&O)...", ID_FORMAT_POINT}, MenuLine{}, clear));

    ASSERT_EQ(Data().SeriesCount(), 2);
    EXPECT_EQ(Data().GetSeriesName(1), L"West");
    // The stacked value no longer counts the deleted series in between.
    EXPECT_EQ(Series(1).GetValue(1), 20 + 10);
    EXPECT_TRUE(Data().m_bModified);
}

TEST_F(SeriesInput, DeletingTheLastSeriesDeletesTheChart)
{
    Show(CHART_TYPE_COLUMN, L"A1:E2");
    Data().m_bShowLegend = FALSE;
    host.Paint();
    // The point is looked up after the repaint, since hiding the legend can move the plot.
    input.RightClick(Point(0, 1) + kInside, ID_SERIES_DELETE);
    EXPECT_EQ(host.ChartCount(), 0);
}

TEST_F(SeriesInput, FormatDialogsChangeTheSeriesOrOnePoint)
{
    Show(CHART_TYPE_COLUMN);
    const tagSERIESPROPERTY& columns = Data().m_arrSeries[1];
    input.Click(Point(1, 1) + kInside);
    Format(ID_FORMAT_SERIES, IDC_FILL_NONE, IDCANCEL);
    EXPECT_FALSE(Data().m_bModified);
    Format(ID_FORMAT_SERIES, IDC_FILL_NONE, IDOK);
    EXPECT_EQ(columns.pattern.nFillMode, MODE_NONE);
    // The pattern of a single point is kept apart from that of its series and does not change with
    // it.
    EXPECT_EQ(columns.points[3].pattern.nFillMode, MODE_AUTOMATIC);
    EXPECT_TRUE(Data().m_bModified);

    Show(CHART_TYPE_LINE);
    // Fetched again because Show() has destroyed the chart that the first reference belongs to.
    const tagSERIESPROPERTY& line = Data().m_arrSeries[2];
    SelectPoint(Point(2, 1));
    Format(ID_FORMAT_POINT, IDC_MARKER_NONE, IDOK);
    EXPECT_EQ(line.points[1].pattern.nMarkerMode, MODE_NONE);
    EXPECT_EQ(line.points[2].pattern.nMarkerMode, MODE_CUSTOM);
    EXPECT_EQ(line.pattern.nMarkerMode, MODE_CUSTOM);
    EXPECT_TRUE(Data().m_bModified);
}
