/*
 * Plays mouse and keyboard input into a painted three-slice pie and checks what comes out: host
 * messages, cell writes, the modified flag and the saved bytes. The first click selects the whole
 * pie and the second a single slice, and that selection decides what the next drag does. Dragging
 * the unselected pie moves all slices outwards, dragging a selected slice pulls it out, and
 * dragging the end of its arc resizes it and writes its cell. The helpers read positions from the
 * last paint, so a test has to paint before it asks for a place.
 */
#include "classlib/base/CMemFile.h"
#include "core/model/Palette.h"
#include "elements/pie/PieGeometry.h"
#include "elements/pie/PieLayout.h"
#include "resources/ResourceIds.h"
#include "tests/interaction/SeriesFixture.h"
#include "tests/support/DialogDriver.h"

#include <cmath>
#include <numbers>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A pie of a quarter, a quarter and a half, which lies on the left.
class PieInput : public SeriesFixture
{
protected:
    PieInput()
    {
        // The total is 40.5 and the slices run clockwise from 12 o'clock, so slice 0 fills the
        // upper right, slice 1 the lower right and slice 2 the left half. The points that the
        // tests click rely on this.
        host.book.Fill(L"B2", {{10.125, 10.125, 20.25}});
        Show(CHART_TYPE_PIE, L"A1:D2");
    }

    PieItems& Slices() const { return Data().m_arrPieItems; }
    CRect Square() const { return Chart().m_pFrame->GetPlotRect(PlotRect::Plot); }
    // How far a slice has been moved out: zero while its centre is that of the plot square.
    CSize Offset(int slice) const { return Slices()[slice].ptCenter - Square().CenterPoint(); }
    /// In window coordinates, from the pie's centre.
    CPoint At(int dx, int dy) const { return Square().CenterPoint() + Chart().m_ptOrigin + CSize(dx, dy); }
    CPoint ArcEnd(int slice) const { return Slices()[slice].ptEnd + Chart().m_ptOrigin; }
};

} // namespace

TEST_F(PieInput, ClicksSelectWithoutChangingAnything)
{
    const std::vector<BYTE> before = host.SavedBytes();
    SelectPoint(At(50, 50));
    input.Click(ArcEnd(1));
    input.RightClick(At(50, 50), ID_SERIES_DELETE);

    // Column 3, row 2 is C2, the cell of slice 1, in which (50, 50) lies; the range before it is
    // B2:D2, the whole series.
    const HostMessage cell{WM_CHART_SELECTCELL, {3, 2, 0}};
    EXPECT_THAT(host.messages, ElementsAre(HostMessage{WM_CHART_SELECTRANGE, {2, 2, 4, 2, 0}}, cell, cell));
    EXPECT_THAT(host.book.writes, IsEmpty());
    EXPECT_TRUE(host.SavedBytes() == before);
}

TEST_F(PieInput, TheWholePieExplodesAndClosesAgain)
{
    const double radius = GetRadius(Slices());
    // The pie stays within its square, so the radius loses what the slices move out. Clearing the
    // flag at the end makes the next call prove that its own drag set it.
    const auto expectExploded = [&](int distance) {
        for (int slice = 0; slice < 3; ++slice)
            EXPECT_NEAR(Length(Offset(slice)), distance, 1.5) << slice;
        EXPECT_NEAR(GetRadius(Slices()), radius - distance, 1);
        EXPECT_TRUE(IsModified(host.sheet, host.doc)) << "the slices' places are saved";
        Data().m_bModified = false;
    };
    input.Drag(At(-50, 0), At(-80, 14));
    expectExploded(30);

    // This goes 60 pixels inwards although the slices are only 30 out, so they have to stop at the
    // centre instead of crossing it.
    input.Drag(At(-80, 0), At(-20, 0));
    EXPECT_EQ(Offset(0), CSize());
    expectExploded(0);

    // A first step inwards passes the centre of the closed pie; the ghost then follows the mouse out from there.
    input.DragAlong({At(-50, 0), At(-45, 0), At(-80, 0)});
    // The distance counts from the innermost place of the mouse: 80 - 45 = 35, not the 30 between
    // the first and the last place.
    expectExploded(35);
}

TEST_F(PieInput, ASliceStopsAtTheChartsEdgeAndStaysOutInCopiesAndFiles)
{
    SelectPoint(At(-50, 0));
    input.Drag(At(-50, 0), At(-250, 0), [] { EXPECT_FALSE(IsTipShown()); });
    // The mouse went 200 pixels to the left, but the slice halts with its left edge at 6.
    EXPECT_EQ(GetSliceRect(Slices()[2], GetRadius(Slices())).left, 300 / 50);
    EXPECT_EQ(Offset(0), CSize());
    EXPECT_TRUE(IsModified(host.sheet, host.doc));

    const CSize offset = Offset(2);
    Data().m_patPlot.nFillMode = MODE_AUTOMATIC;
    CMemFile file;
    ASSERT_TRUE(Save(&file, 0, host.doc));
    file.SeekToBegin();
    ASSERT_TRUE(Load(&file, 1, host.doc, FALSE, 7, 4));
    ASSERT_TRUE(CopyChart(0, 2, host.doc));
    for (const int sheet : {1, 2})
    {
        // References without a sheet name now mean the chart's new sheet.
        const std::wstring name = L"Copy" + std::to_wstring(sheet);
        host.book.AddSheet(name);
        host.book.Fill(name + L"!B2", {{10.125, 10.125, 20.25}});
        // Data() and Paint() work on the sheet in host.sheet, so from here on they mean the loaded
        // chart in the first round and the copied one in the second.
        host.sheet = sheet;
        host.BindCharts();
        ReGetData(0, sheet, host.doc);
        host.Paint();
        host.Paint();
        EXPECT_EQ(Offset(2), offset) << sheet;
        EXPECT_EQ(Offset(0), CSize()) << sheet;
        EXPECT_EQ(Data().m_patPlot.nFillMode, MODE_AUTOMATIC) << sheet;
    }
}

TEST_F(PieInput, TurningAnArcEndWritesThatSlicesCellAlone)
{
    SelectPoint(At(50, -50));
    input.DragAlong({ArcEnd(0), At(60, 60), At(0, 90)}, [] { EXPECT_TRUE(IsTipShown()); });

    // The mouse ends at 6 o'clock, which gives the slice half of the pie. It must then equal the
    // other two together, 10.125 + 20.25 = 30.375, and is written with two decimals.
    EXPECT_THAT(host.book.writes, ElementsAre(FakeWorkbook::Write{L"B2", 30.37}));
    EXPECT_EQ(host.Paint().Pixel(At(40, 60)), AutomaticColor(0));
    EXPECT_TRUE(Data().m_bModified);
    EXPECT_EQ(Series(0).GetHotPoint(), 0);

    // The cells were read once after the drag, and are not read at every paint from then on.
    host.book.Set(L"B2", 1);
    host.Paint();
    EXPECT_EQ(Data().Values(0)[0], 30.37);
}

TEST_F(PieInput, AResizedSliceGetsTheShareThatItsTipShowed)
{
    // The mouse, seen from the pie's centre; the first slice begins at 12 o'clock.
    for (const CSize mouse : {CSize(15, -79), CSize(76, -25)})
    {
        // The round before has overwritten B2, so the cells are filled again.
        host.book.Fill(L"B2", {{0.12, 0.33, 0.55}});
        Show(CHART_TYPE_PIE, L"A1:D2");
        SelectPoint(At(20, -60));
        input.Drag(ArcEnd(0), At(mouse.cx, mouse.cy));

        // Screen y grows downwards, hence the minus; with x as the first argument the angle runs
        // clockwise from 12 o'clock. For (15, -79) it is about 2.99% of a turn.
        const double pointed = std::atan2(mouse.cx, -mouse.cy) / (2 * std::numbers::pi);
        ASSERT_EQ(host.book.writes.size(), 1u);
        const double value = host.book.writes[0].value;
        EXPECT_GT(value, 0);
        const auto percent = [](double share) { return FormatText(L"%.2f", share * 100); };
        // The other slices add up to 0.88, so 2.99% needs about 0.0271. Rounded to 0.03 like its
        // neighbours, the cell would give 3.30%.
        EXPECT_EQ(percent(value / (value + 0.88)), percent(pointed)) << "the tip's precision: " << value;
    }
}

TEST_F(PieInput, EscGivesUpEveryDragOfASlice)
{
    const struct
    {
        const char* drag;
        // An empty point stands for no selection, which makes the drag move the whole pie.
        CPoint select;
        CPoint from;
        CPoint to;
    } cases[] = {{"explode", {}, At(-50, 0), At(-80, 0)},
                 {"pull out", At(-50, 0), At(-50, 0), At(-80, 0)},
                 {"resize", At(50, -50), ArcEnd(0), At(0, 90)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.drag);
        Show(CHART_TYPE_PIE, L"A1:D2");
        if (c.select != CPoint())
            SelectPoint(c.select);
        const std::vector<BYTE> before = host.SavedBytes();
        input.Drag(c.from, c.to, [] { InputDriver::SendKey(VK_ESCAPE); });

        EXPECT_FALSE(IsModified(host.sheet, host.doc));
        EXPECT_THAT(host.book.writes, IsEmpty());
        EXPECT_TRUE(host.SavedBytes() == before);
    }
}

TEST_F(PieInput, AResizeWithoutDirectionOrWithoutOtherSlicesWritesNothing)
{
    SelectPoint(At(50, -50));
    // At the centre itself the mouse points in no direction, so there is no angle to turn into a
    // share.
    input.Drag(ArcEnd(0), At(0, 0));

    EXPECT_THAT(host.book.writes, IsEmpty());
    // A single slice is the whole pie whatever its value, so no value could give it the share
    // pointed at.
    Show(CHART_TYPE_PIE, L"A1:B2");
    SelectPoint(At(50, 50));
    input.Drag(ArcEnd(0), At(-90, 0), [] { EXPECT_TRUE(IsTipShown()); });
    EXPECT_THAT(host.book.writes, IsEmpty());
}

TEST_F(PieInput, SlicesFollowThePlotAreaAndThenTheChart)
{
    const CPoint corner = Square().TopLeft() + Chart().m_ptOrigin + CSize(2, 2);
    const int side = Square().Width();
    // The corner of the square lies outside the circle, so this click selects the plot area and
    // not a slice.
    input.Click(corner + CSize(10, 10));
    input.Drag(corner, corner + CSize(80, 80));
    EXPECT_EQ(Square().Width(), side - 80);
    EXPECT_TRUE(FillsSquare(Slices(), Square()));

    const CRect smaller(host.ChartRect().TopLeft(), CSize(300, 200));
    SetChartRect(0, &smaller, host.sheet, host.doc, FALSE);
    host.Paint();
    EXPECT_LT(Square().Width(), side - 80);
    EXPECT_TRUE(FillsSquare(Slices(), Square()));
    EXPECT_EQ(Offset(1), CSize());
}

TEST_F(PieInput, FormattingTheSeriesFormatsEverySlice)
{
    input.Click(At(50, 50));
    DialogDriver::Run([&] { OnCommand(ID_FORMAT_SERIES, 0, host.sheet, host.doc); },
                      [](DialogDriver& dialog) {
                          dialog.Click(IDC_FILL_NONE);
                          dialog.Click(IDOK);
                      });
    // The click was on slice 1, but this pixel belongs to slice 2: one click selects the series,
    // so the dialog empties them all.
    EXPECT_EQ(host.Paint().Pixel(At(-50, 20)), kWhite);
}
