/*
 * Draws charts of known values into a canvas and reads the result back as pixels, bar rectangles,
 * hit tests and label records, or records the GDI calls of a draw to count them. Many tests change
 * the chart's data after the first draw, draw again and then look, because points, bars and labels
 * are those of the last draw. These count from the chart's corner, so canvas pixels need the
 * chart's origin added. The wide tests run over the types with axes, the narrow ones pin down
 * single rules for colours, stacking, hits and labels.
 */
#include "core/model/Palette.h"
#include "elements/series/CChart2Series.h"
#include "tests/support/DrawnChart.h"
#include "tests/support/FakeWorkbook.h"
#include "tests/support/GdiRecording.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace
{

// Type words are sets of flags, so tests ask for a family with &, and a bar chart is a column
// chart with the horizontal flag.
constexpr DWORD kStacked = CHART_TYPE_STACKED;
constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
constexpr DWORD kLine = CHART_TYPE_LINE;
constexpr DWORD kBareLine = CHART_TYPE_LINE | CHART_TYPE_NOMARKER;
constexpr DWORD kMarkers = CHART_TYPE_LINE | CHART_TYPE_MARKERONLY;
constexpr DWORD kColumn = CHART_TYPE_COLUMN;
constexpr DWORD kBar = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
constexpr DWORD kArea = CHART_TYPE_AREA;

constexpr DWORD kTypesWithAxes[] = {
    kLine,   kLine | kStacked,   kLine | kPercent,   kBareLine, kBareLine | kStacked, kBareLine | kPercent,
    kColumn, kColumn | kStacked, kColumn | kPercent, kBar,      kBar | kStacked,      kBar | kPercent,
    kArea,   kArea | kStacked,   kArea | kPercent,   kMarkers};

constexpr CPoint kOrigin(30, 20);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kInk = RGB(1, 2, 200);

/// Unsmoothed, so that a text's pixels have exactly this colour.
void Ink(COLORREF color, COLORREF& textColor, LOGFONTW& font)
{
    textColor = color;
    font.lfQuality = NONANTIALIASED_QUALITY;
}

/// A drawn chart away from its canvas' corner, without gridlines.
class Plot : public DrawnChart
{
public:
    Plot(DWORD type, const Table& series) : DrawnChart(type, series, kDefaultChartSize, kOrigin)
    {
        // Grid lines could cross the very pixels that tests compare.
        Data().m_axisY.bShowGrid = FALSE;
        WithoutTexts().Draw();
    }

    CChartSeries& Series(int index) const { return *Frame().GetSeries(index); }
    CPoint Point(int series, int index) const { return Series(series).Points().at(index); }
    // The cast holds for column and bar charts, whose series are CChart2Series; other types must
    // not be asked for a bar.
    CRect Bar(int series, int index) const { return static_cast<CChart2Series&>(Series(series)).GetBarRect(index); }
    COLORREF At(CPoint point) const { return canvas.Pixel(point + kOrigin); }
    int CountNear(CPoint point, COLORREF color) const
    {
        // A window of 5 by 5 pixels around the point, as a sloping line need not hit the exact
        // one.
        return canvas.Count(color, CRect(-2, -2, 3, 3) + (point + kOrigin));
    }
    tagPOINTPROPERTY& Record(int series, int index) const { return Data().m_arrSeries[series].points[index]; }
};

CPoint Between(CPoint a, CPoint b)
{
    return CRect(a, b).CenterPoint();
}

} // namespace

TEST(SeriesDrawing, EveryTypeShowsItsValuesInItsOwnWay)
{
    for (const DWORD type : kTypesWithAxes)
    {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        const Plot plot(type, {{10, 10, 10}, {30, 30, 30}, {10, 10, 5}});
        const CRect area = plot.Data().m_rcPlot;
        const bool horizontal = type & CHART_TYPE_HORIZONTAL;
        // At the middle category the values are 10, 30 and 10: the second series ends at 30 by
        // itself, at 40 on a stack and at 40 / 50 = 0.8 as a share.
        const double shown = type & CHART_TYPE_PERCENT ? 0.8 : type & kStacked ? 40 : 30;
        const CPoint point = plot.Point(1, 1);
        EXPECT_NEAR(horizontal ? point.x - area.left : area.bottom - point.y,
                    shown * plot.Data().m_axisY.dPixelsPerUnit, 1);
        const CPoint middle = area.CenterPoint();
        EXPECT_NEAR(horizontal ? point.y : point.x, horizontal ? middle.y : middle.x, 4);

        const COLORREF color = AutomaticColor(1);
        // Half way between two categories a line or an area has colour, while markers alone and
        // columns leave a gap.
        const CPoint halfway = Between(point, plot.Point(1, 2));
        if (type & kLine)
        {
            EXPECT_EQ(plot.At(halfway) == color, type != kMarkers);
            EXPECT_EQ(plot.At(point + CSize(0, 2)) == color, !(type & CHART_TYPE_NOMARKER));
            continue;
        }
        // Towards the axis, from the end of the piece into its inside.
        const CSize inward = horizontal ? CSize(-3, 0) : CSize(0, 3);
        EXPECT_EQ(plot.At(point + inward), color);
        EXPECT_NE(plot.At(point - inward), color);
        EXPECT_EQ(plot.At(halfway + inward) == color, (type & kArea) != 0);
        if (type & kStacked)
        {
            // The first series' end is the seam of the stack: the second's colour on the far side,
            // its own on the near.
            EXPECT_EQ(plot.At(plot.Point(0, 1) - inward), color);
            EXPECT_EQ(plot.At(plot.Point(0, 1) + inward), AutomaticColor(0));
        }
    }
}

TEST(SeriesDrawing, OddValuesAndLengthsAreDrawnAlikeEveryTime)
{
    // Numbers that are not finite, sums that overflow, series of different lengths, all zeros and
    // no value at all.
    const DrawnChart::Table tables[] = {{{NAN, INFINITY, -INFINITY}, {1, 2, 3}},
                                        {{DBL_MAX, -DBL_MAX, DBL_MIN}, {DBL_MAX, -DBL_MAX, 0}},
                                        {{1}, {}, {1, -2, 3, 4}},
                                        {{0, 0}},
                                        {{}}};
    for (const DWORD type : kTypesWithAxes)
    {
        for (const DrawnChart::Table& table : tables)
        {
            SCOPED_TRACE(testing::Message() << std::hex << type << ", table " << &table - tables);
            Plot plot(type, table);
            plot.Data().SetDataSignKind(kLabelChoicePercent);
            plot.Series(0).m_bSelected = true;
            const std::vector<COLORREF> picture = plot.Draw().Draw().canvas.Pixels();
            EXPECT_TRUE(plot.Draw().canvas.Pixels() == picture);
            // Even a point at infinity or DBL_MAX must be brought to a pixel in the chart.
            for (const CPoint point : plot.Series(0).Points())
                EXPECT_TRUE(plot.Data().m_rcChart.PtInRect(point));
        }
    }
}

TEST(SeriesDrawing, ManyCategoriesShowEveryValueOnItsOwnCategory)
{
    const struct
    {
        DWORD type;
        int categories;
    } cases[] = {{kColumn, 20}, {kColumn, 50}, {kColumn | kStacked, 150}, {kBar, 60}, {kLine, 200},
                 {kLine, 365},  {kArea, 365}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << std::dec << ", " << c.categories << " categories");
        DrawnChart::Table table(3);
        for (int series = 0; series < 3; ++series)
        {
            // The values run from 10 to 94, so no column is without height; series 1 at category 2
            // has 10 + 83 = 93.
            for (int category = 0; category < c.categories; ++category)
                table[series].push_back(10 + (series * 37 + category * 23) % 85);
        }
        // With its legend and titles, which leave the columns of 20 categories two pixels.
        DrawnChart drawn(c.type, table);
        drawn.Data().m_axisY.bShowGrid = FALSE;
        drawn.Draw();

        // The categories follow each other across the whole plot, and every column shows its colour.
        const CRect plot = drawn.Data().m_rcPlot;
        const bool horizontal = c.type & CHART_TYPE_HORIZONTAL;
        const int length = horizontal ? plot.Height() : plot.Width();
        for (int series = 0; series < 3; ++series)
        {
            const CChartSeries& shown = *drawn.Frame().GetSeries(series);
            int previous = -1;
            for (int category = 0; category < c.categories; ++category)
            {
                const CPoint point = shown.Points().at(category);
                const int along = horizontal ? plot.bottom - point.y : point.x - plot.left;
                // Equal positions are allowed, since two narrow categories may share a pixel.
                ASSERT_GE(along, previous) << series << ", " << category;
                previous = along;
                if (c.type & kColumn)
                {
                    const CRect bar = static_cast<const CChart2Series&>(shown).GetBarRect(category);
                    ASSERT_EQ(drawn.canvas.Pixel(bar.CenterPoint()), AutomaticColor(series))
                        << series << ", " << category;
                }
            }
            // Slots cut to whole pixels leave a rest at the far end; it must stay under about a
            // tenth of the plot.
            EXPECT_GT(previous, length * 9 / 10) << series;
        }
    }
}

TEST(SeriesDrawing, StackedBarsStandOnTheirOwnSign)
{
    const Plot plot(kBar | kStacked, {{-2, 5}, {3, -0.0001}, {-1, 3}});
    // In the first category -2 and -1 go left and 3 goes right, so the first two bars meet at the
    // axis and the third continues the first.
    EXPECT_EQ(plot.Bar(0, 0).right, plot.Bar(1, 0).left);
    EXPECT_EQ(plot.Bar(2, 0).right, plot.Bar(0, 0).left);
    EXPECT_EQ(plot.Bar(2, 1).left, plot.Bar(0, 1).right); // a value too small to show does not reset the stack
    EXPECT_LT(plot.Bar(0, 1).bottom, plot.Bar(0, 0).top);
}

TEST(SeriesDrawing, AShorterAreaEndsAtItsOwnCategory)
{
    const Plot plot(kArea | kStacked, {{5, 5}, {5, 5, 5}});
    EXPECT_EQ(plot.Point(0, 1).x, plot.Point(1, 1).x);
    // An area's points lie on the ticks, so the longest series ends at the plot's edge.
    EXPECT_EQ(plot.Point(1, 2).x, plot.Data().m_rcPlot.right);
    EXPECT_EQ(plot.At(plot.Point(1, 2) + CSize(-10, 10)), AutomaticColor(1));
}

TEST(SeriesDrawing, APointHasItsOwnLookOrItsSeries)
{
    Plot columns(kColumn, {{5, 5, 5}});
    columns.Data().m_arrSeries[0].pattern.nFillMode = MODE_AUTOMATIC;
    columns.Data().m_arrSeries[0].pattern.crFill = kGreen;
    columns.Record(0, 1).pattern = {.nFillMode = MODE_CUSTOM, .crFill = kGreen};
    columns.Record(0, 2).pattern.nFillMode = MODE_NONE;
    columns.Draw();
    // Automatic mode ignores the stored colour, so green does not show.
    EXPECT_EQ(columns.At(columns.Bar(0, 0).CenterPoint()), AutomaticColor(0));
    EXPECT_EQ(columns.At(columns.Bar(0, 1).CenterPoint()), kGreen);
    // Without a fill the background shows through, but the black outline stays.
    EXPECT_EQ(columns.At(columns.Bar(0, 2).CenterPoint()), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(columns.At(columns.Bar(0, 2).TopLeft() + CSize(0, 9)), kBlack);

    Plot line(kLine, {{5, 5, 5, 5}});
    line.Data().m_arrSeries[0].pattern.nMarkerMode = MODE_NONE;
    line.Record(0, 1).pattern = {.nLineMode = MODE_CUSTOM, .crLine = kGreen};
    line.Record(0, 2).pattern.nLineMode = MODE_NONE;
    line.Draw();
    // A segment takes the look of the point where it ends: the one into point 2 is hidden, the one
    // into point 1 is green, the one into point 3 follows the series.
    EXPECT_EQ(line.At(Between(line.Point(0, 1), line.Point(0, 2))), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(line.At(line.Point(0, 1) - CSize(9, 0)), kGreen);
    EXPECT_EQ(line.At(line.Point(0, 3) - CSize(9, 0)), AutomaticColor(0));
    EXPECT_EQ(line.At(line.Point(0, 1) + CSize(0, 2)), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(line.At(line.Point(0, 2) + CSize(0, 2)), AutomaticColor(0));

    line.Data().m_arrSeries[0].pattern.nLineMode = MODE_NONE;
    // A series without a line hides the lines of its points too, even those with their own colour.
    EXPECT_EQ(line.Draw().canvas.Count(kGreen), 0);
}

TEST(SeriesDrawing, ThousandsOfPointsCostGdiACallALookAndAPenAndBrushAMarkerColour)
{
    constexpr int kPoints = 2000;
    DrawnChart::Table series(2);
    for (int index = 0; index < kPoints; ++index)
    {
        series[0].push_back(index % 7);
        series[1].push_back(index % 5);
    }
    DrawnChart drawn(kLine, series);
    // A point of its own look in the middle of the second line breaks the line there.
    drawn.Data().m_arrSeries[1].points[kPoints / 2].pattern.crLine = kGreen;
    GdiRecording recording;
    // The chart draws into a recording instead of the canvas; finishing it after the draw yields
    // the calls.
    drawn.chart.m_pDC = &recording.Dc();
    drawn.chart.Draw();
    const GdiRecording::Calls calls = recording.Finish();

    // One line for the first series and three for the second: up to the odd point, its own segment
    // and the rest. GDI records small coordinates in a 16-bit form, so both kinds count.
    EXPECT_EQ(calls.Count(EMR_POLYLINE16) + calls.Count(EMR_POLYLINE), 4);
    // Fewer than 20 pens and brushes for 4000 points means that points of the same look share
    // them.
    EXPECT_LT(calls.Count(EMR_CREATEPEN) + calls.Count(EMR_EXTCREATEPEN), 20);
    EXPECT_LT(calls.Count(EMR_CREATEBRUSHINDIRECT), 20);
    // Categories narrower than a pixel share their ticks.
    EXPECT_LT(calls.Count(EMR_LINETO), drawn.Data().m_rcPlot.Width() + 20);
}

TEST(SeriesDrawing, AnAreaOfThousandsOfPointsIsFilledInPiecesOfAFewCorners)
{
    constexpr int kPoints = 2000;
    // A piece spans at most 32 steps, which have 33 corners along one edge and 33 back along the
    // other.
    constexpr std::size_t kMostCorners = 2 * 33;
    DrawnChart::Table series(2);
    for (int index = 0; index < kPoints; ++index)
    {
        series[0].push_back(index % 7);
        series[1].push_back(index % 5);
    }
    for (const DWORD type : {kArea, kArea | kStacked, kArea | CHART_TYPE_HORIZONTAL})
    {
        SCOPED_TRACE(type);
        DrawnChart drawn(type, series);
        GdiRecording recording;
        drawn.chart.m_pDC = &recording.Dc();
        drawn.chart.Draw();
        int pieces = 0;
        int outlines = 0;
        for (const DrawnPolygon& polygon : recording.Finish().polygons)
        {
            if (polygon.filled)
            {
                ++pieces;
                EXPECT_LE(polygon.corners.size(), kMostCorners);
            }
            else
            {
                // The outline is a single polygon of its own, through the 2000 points of one edge
                // and back along the other.
                outlines += polygon.corners.size() == 2 * kPoints ? 1 : 0;
            }
        }
        EXPECT_GE(pieces, 2 * kPoints / 32);
        EXPECT_EQ(outlines, 2);
    }
}

TEST(SeriesDrawing, TheLineRunsPastACellThatIsNotPlotted)
{
    FakeWorkbook book;
    // The callbacks are set for the whole class and reach into the book, so they are cleared
    // before it goes out of scope.
    CHostCells::SetCallbacks({.ParseCellRef = book.ParseCellRef, .ParseRangeRef = book.ParseRangeRef});
    book.AddSheet(L"Sales");
    book.Set(L"Sales!B1", L"n/a");
    book.Set(L"Sales!A2", L"-");
    Plot plot(kLine, {{5, 9, 5}, {0, 9, 5}});
    plot.chart.m_pHost = CWnd::FromHandle(GetDesktopWindow());
    plot.chart.m_pfnGetCellKind = book.GetCellKind;
    plot.Data().SetSeriesRange(0, L"Sales!A1:C1");
    plot.Data().SetSeriesRange(1, L"Sales!A2:C2");
    plot.Draw();

    // The cell with text has a 9 among the values, but the line joins its neighbours at 5
    // directly.
    EXPECT_EQ(plot.CountNear(plot.Point(0, 1), AutomaticColor(0)), 0);
    EXPECT_GT(plot.CountNear(Between(plot.Point(0, 0), plot.Point(0, 2)), AutomaticColor(0)), 0);
    // A first cell without a number starts the line at the second category, not at zero on the first.
    EXPECT_EQ(plot.CountNear(Between(plot.Point(1, 0), plot.Point(1, 1)), AutomaticColor(1)), 0);
    EXPECT_GT(plot.CountNear(Between(plot.Point(1, 1), plot.Point(1, 2)), AutomaticColor(1)), 0);
    CHostCells::SetCallbacks({});
}

TEST(SeriesDrawing, ASingleCategoryShowsInEveryType)
{
    for (const DWORD type : kTypesWithAxes)
    {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        const Plot plot(type, {{5}, {3}});
        EXPECT_GT(plot.canvas.Count(AutomaticColor(0)), 10);
        EXPECT_GT(plot.canvas.Count(AutomaticColor(1)), 10);
    }
}

TEST(SeriesDrawing, HandlesInvertTheSelectedSeries)
{
    Plot plot(kColumn, {{5, 8}});
    plot.chart.m_nHit = CHART_HIT_PLOT;
    plot.Series(0).m_bSelected = true;
    plot.Draw();
    const COLORREF inverse = AutomaticColor(0) ^ kWhite;
    // One square handle of 8 by 8 pixels on each of the two columns, in the colour XORed with
    // white: 128 pixels.
    EXPECT_EQ(plot.canvas.Count(inverse), 2 * 8 * 8);
    EXPECT_EQ(plot.At(plot.Bar(0, 1).CenterPoint() - CSize(4, 4)), inverse);
}

TEST(SeriesHitTest, EachFamilyIsHitWhereItIsDrawn)
{
    const Plot line(kLine, {{5, 5}, {9, 9}});
    const CPoint onLine = Between(line.Point(0, 0), line.Point(0, 1));
    // The line can be hit from a few pixels away: 4 above it counts, 7 does not.
    EXPECT_TRUE(line.Series(0).HitTest(onLine - CSize(0, 4)));
    EXPECT_FALSE(line.Series(0).HitTest(onLine - CSize(0, 7)));
    EXPECT_EQ(line.Series(0).PointAtPos(line.Point(0, 1) + CSize(-4, 3)), 1);
    EXPECT_EQ(line.Series(0).PointAtPos(line.Point(0, 1) + CSize(4, 0)), CChartSeries::kNone);
    // Half way along a segment the tip names the point where it ends and leaves out the value; on
    // the point itself it has both.
    EXPECT_EQ(line.Series(0).GetTipText(onLine), L" Series1 Point2 ");
    EXPECT_EQ(line.Series(1).GetTipText(line.Point(1, 0)), L" Series2 Point1  Value: 9");

    const Plot columns(kColumn, {{5, -5}, {9, 9}});
    EXPECT_EQ(columns.Series(0).PointAtPos(columns.Bar(0, 1).CenterPoint()), 1);
    EXPECT_FALSE(columns.Series(0).HitTest(columns.Bar(1, 1).CenterPoint()));

    const Plot areas(kArea | kStacked, {{5, 5, 5}, {5, 5, 5}});
    // This edge is the seam of the stack: a pixel above it belongs to the upper area, a pixel
    // below to the lower.
    const CPoint onEdge = Between(areas.Point(0, 1), areas.Point(0, 2));
    EXPECT_EQ(areas.Series(1).PointAtPos(onEdge - CSize(0, 1)), 1);
    EXPECT_FALSE(areas.Series(1).HitTest(onEdge + CSize(0, 1)));
    EXPECT_TRUE(areas.Series(0).HitTest(onEdge + CSize(0, 1)));
}

TEST(SeriesLabels, StandClearOfTheirPointAndFollowTheUsersOffset)
{
    Plot line(kLine | kStacked, {{1, 1}, {2, 9}});
    line.Data().SetDataSignKind(kLabelChoiceValue);
    line.Draw();
    // The label gives the point's own value, not the stacked height of 3.
    EXPECT_STREQ(line.Record(1, 0).label.szText, L"2");
    EXPECT_EQ(line.Record(1, 0).label.rect.left, line.Point(1, 0).x + 10);

    Plot bars(kBar, {{4, -3, -9, 9}});
    bars.Data().SetDataSignKind(kLabelChoiceValue);
    bars.Draw();
    EXPECT_EQ(bars.Record(0, 0).label.rect.left, bars.Bar(0, 0).right + 10);
    // A label is placed by its width rounded down to an even number.
    EXPECT_NEAR(bars.Draw().Data().m_arrSeries[0].points[1].label.rect.right, bars.Bar(0, 1).left - 10, 1);
    // The user's offset adds to the computed place: -10 + 25 leaves 15 pixels right of the bar's
    // end.
    bars.Record(0, 1).ptLabelOffset = CPoint(25, 0);
    EXPECT_NEAR(bars.Draw().Data().m_arrSeries[0].points[1].label.rect.right, bars.Bar(0, 1).left + 15, 1);

    Plot columns(kColumn, {{4, -3, -9, 9}});
    columns.Data().SetDataSignKind(kLabelChoiceValue);
    columns.Draw();
    // Labels stand beyond the bar's end: above a positive column, below a negative one, with their
    // centre 10 pixels away.
    EXPECT_EQ(columns.Record(0, 0).label.rect.CenterPoint().y, columns.Bar(0, 0).top - 10);
    EXPECT_EQ(columns.Record(0, 1).label.rect.CenterPoint().y, columns.Bar(0, 1).bottom + 10);
}

TEST(SeriesLabels, StandInTheirOwnPieceOfAStack)
{
    for (const DWORD type : {kColumn | kStacked, kBar | kStacked, kColumn | kPercent})
    {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        // The negative pieces are long enough for their labels to stand clear of the category labels.
        Plot plot(type, {{10, -40}, {30, -10}});
        plot.Data().SetDataSignKind(kLabelChoiceValue);
        plot.Draw();
        const bool horizontal = type & CHART_TYPE_HORIZONTAL;
        for (const int index : {0, 1})
        {
            const CPoint label = plot.Record(0, index).label.rect.CenterPoint();
            const CPoint bar = plot.Bar(0, index).CenterPoint();
            // Along the values the label is centred on its own piece; across them it needs only to
            // cover the bar's centre.
            EXPECT_EQ(horizontal ? label.x : label.y, horizontal ? bar.x : bar.y) << index;
            EXPECT_TRUE(plot.Record(0, index).label.rect.PtInRect(bar)) << index;
        }
        const CPoint before = plot.Record(0, 0).label.rect.CenterPoint();
        plot.Record(0, 0).ptLabelOffset = CPoint(7, 5);
        plot.Draw();
        EXPECT_EQ(plot.Record(0, 0).label.rect.CenterPoint(), before + CSize(7, 5));
    }
}

TEST(SeriesLabels, StandClearOfTheCategoryLabelsInsideThePlot)
{
    const struct
    {
        DWORD type;
        DrawnChart::Table table;
        int choice;
        int series;
        int index; ///< Of the point whose label lies where a category label is drawn.
    } cases[] = {
        {kColumn | kPercent, {{3, 2, 1}, {-1, 2, 3}}, kLabelChoicePercent, 1, 0}, // "-25%" on "Jan"
        {kColumn, {{900, 700, -61, 800}}, kLabelChoiceValue, 0, 2},               // "-61" on "Mar"
        {kBar, {{900, 700, -61, 800}}, kLabelChoiceValue, 0, 2},
        {kColumn | kStacked, {{10, -8}, {30, -20}}, kLabelChoiceValue, 0, 1}, // no room in its own piece
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        Plot plot(c.type, c.table);
        CChartData& data = plot.Data();
        for (int category = 0; LPCWSTR name : {L"Jan", L"Feb", L"Mar", L"Apr"})
        {
            // Tables with fewer than four categories take just the first names; an index past the
            // end would be invalid.
            if (category < data.m_arrCategories.GetSize())
                data.m_arrCategories[category++] = name;
        }
        // A colour of its own for each kind of label lets BoundsOf find it.
        Ink(kInk, data.m_axisX.crColor, data.m_axisX.lf);
        data.SetDataSignKind(c.choice);
        tagPOINTPROPERTY& point = plot.Record(c.series, c.index);
        Ink(kGreen, point.label.crColor, point.label.lf);
        plot.Draw().Draw();

        const CRect label = plot.canvas.BoundsOf(kGreen);
        // An empty rectangle would pass the overlap checks below without any label drawn.
        ASSERT_FALSE(label.IsRectEmpty());
        EXPECT_TRUE((label & plot.canvas.BoundsOf(kInk)).IsRectEmpty()) << testing::PrintToString(label);
        // The intersection equals the label just when the label lies wholly within the plot.
        EXPECT_EQ(label & (data.m_rcPlot + kOrigin), label);

        // Where the user leaves a label, it stays.
        point.bLabelMoved = TRUE;
        plot.Draw();
        // The flag switches off the dodging, and the overlap proves that the plain place does
        // collide in each case.
        EXPECT_FALSE((plot.canvas.BoundsOf(kGreen) & plot.canvas.BoundsOf(kInk)).IsRectEmpty());
    }
}

TEST(SeriesLabels, FollowThePointCountAndTheirKind)
{
    Plot plot(kLine, {{1, 2}});
    plot.Data().SetDataSignKind(kLabelChoiceNumber);
    plot.Draw().Data().Values(0).Add(3);
    plot.Draw();
    const CPoint onLabel = plot.Record(0, 2).label.rect.CenterPoint();
    EXPECT_STREQ(plot.Record(0, 2).label.szText, L"3");
    EXPECT_TRUE(plot.Series(0).HitTestTitles(onLabel, true));

    plot.Data().SetDataSignKind(kLabelChoiceNone);
    plot.Draw();
    // The rectangle of the former label must no longer answer.
    EXPECT_FALSE(plot.Series(0).HitTestTitles(onLabel, true));
}
