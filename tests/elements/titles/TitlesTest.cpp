/*
 * Draws small charts on a canvas and checks where titles, units and data labels land, what they
 * say and which pixels they leave. A test changes the chart data, draws, then reads back the
 * rectangles and texts that drawing stored in that same data. Expected sizes are measured with the
 * title's own font, so they hold for whatever font is in use. Rectangles are in chart coordinates
 * and pixels in canvas coordinates, which differ by the origin given to the chart. Several tests
 * draw twice, because a result stored by one draw is the input of the next.
 */
#include "elements/axes/CChartYAxis.h"
#include "elements/series/CChartSeries.h"
#include "elements/titles/CChartDataTitle.h"
#include "elements/titles/CChartUnitTitle.h"
#include "tests/support/DrawnChart.h"

#include <gtest/gtest.h>

namespace
{

constexpr DWORD kBarChart = CHART_TYPE_COLUMN | CHART_TYPE_HORIZONTAL;
// Off the canvas corner on purpose, so that mixing up chart and canvas coordinates shows: a title
// at (40, 50) in the chart has its pixels from (70, 70) on.
constexpr CPoint kOrigin{30, 20};
constexpr COLORREF kTeal = RGB(0, 110, 110);
constexpr int kMargin = 9;

// Measures the text and font as they are at the call, so call it after both have been set.
CSize ExtentOf(DrawnChart& d, const tagTITLEPROPERTY& title)
{
    return d.chart.MeasureText(title.lf, title.szText);
}

// A solid fill without a border colours the whole rectangle, so the bounds of teal pixels give the
// title's rectangle and not just the extent of its letters.
void FillWithTeal(tagTITLEPROPERTY& title)
{
    title.pattern.nFillMode = MODE_CUSTOM;
    title.pattern.crFill = kTeal;
    title.pattern.nLineMode = MODE_NONE;
}

TEST(Titles, TheChartTitleIsCentredBelowTheTopEdgeWheneverItGetsItsText)
{
    // A text set before the first draw and one set after it must lead to the same place.
    for (const bool drawnBefore : {false, true})
    {
        DrawnChart d(CHART_TYPE_LINE, {{1, 2}}, kDefaultChartSize, kOrigin);
        tagTITLEPROPERTY& title = d.Data().m_title;
        if (drawnBefore)
            d.Draw();
        title.SetText(L"Sales by quarter");
        FillWithTeal(title);
        const CSize text = ExtentOf(d, title);
        d.Draw();

        // 225 is the middle of the chart's width. With a text 20 high the title covers rows 9 to
        // 29, and the layout below it starts at 38, one more margin down.
        EXPECT_EQ(title.rect.TopLeft(), CPoint(225 - text.cx / 2, kMargin));
        EXPECT_EQ(d.Data().m_rcLayout.top, 2 * kMargin + text.cy);
        EXPECT_EQ(d.canvas.BoundsOf(kTeal), title.rect + kOrigin);
    }
}

TEST(Titles, APlacedTitleKeepsItsCornerAndFaceButNotItsSize)
{
    DrawnChart d(CHART_TYPE_LINE, {{1, 2}}, kDefaultChartSize, kOrigin);
    tagTITLEPROPERTY& title = d.Data().m_title;
    title.SetText(L"Sales");
    // A rectangle given before the first draw counts as a chosen place. Its size of 260 by 150 is
    // dropped for the extent of the text.
    title.rect = CRect(40, 50, 300, 200);
    SetFaceName(title.lf, L"Courier New");
    title.lf.lfCharSet = ANSI_CHARSET;
    // Copied before drawing, so that any change which drawing makes to the font is noticed.
    const LOGFONTW chosen = title.lf;
    d.Draw();

    EXPECT_EQ(title.rect, CRect(CPoint(40, 50), ExtentOf(d, title)));
    EXPECT_TRUE(SameFont(title.lf, chosen));
}

// The first draw stores a rectangle in the title. The second must not take that rectangle for a
// place the user chose, or the title would keep its old corner and no longer be centred.
TEST(Titles, ATitleThatWasNotMovedStaysCentredWhenItsTextOrFontChanges)
{
    const struct
    {
        const char* what;
        LPCWSTR text;
        int heightFactor;
    } changes[] = {{"a longer text", L"Sales of every region by quarter", 1}, {"a font twice as high", L"Sales", 2}};
    for (const auto& c : changes)
    {
        DrawnChart d(CHART_TYPE_COLUMN, {{1, 2}}, kDefaultChartSize, kOrigin);
        tagTITLEPROPERTY& title = d.Data().m_title;
        title.SetText(L"Sales");
        d.Draw();
        title.SetText(c.text);
        // Multiplying keeps the sign of lfHeight, which tells whether it means the cell height or
        // the character height.
        title.lf.lfHeight *= c.heightFactor;
        d.Draw();

        const CSize text = ExtentOf(d, title);
        EXPECT_EQ(title.rect, CRect(CPoint(225 - text.cx / 2, kMargin), text)) << c.what;
        EXPECT_EQ(d.Data().m_rcLayout.top, 2 * kMargin + text.cy) << c.what;
    }
}

TEST(Titles, AMovedTitleKeepsItsPlaceAsFarAsItFitsAndOnlyATextWiderThanTheChartIsCut)
{
    constexpr LPCWSTR kWide =
        L"Sales of every region of the company in every quarter of the year, in thousands of dollars";
    const struct
    {
        const char* what;
        CPoint corner; ///< Where the user left it; none for a title in its own place.
        LPCWSTR text;
        // A zero left, right or bottom is filled in from the measured text. A text 120 wide at
        // {40, 50, 0, 0} is expected from 40 to 160, and at {0, 50, 446, 0} from 326 to 446. Where
        // left and right are both given, the text is cut to the 442 between them.
        CRect expected; ///< Of the text's extent placed at its corner.
    } cases[] = {
        {"moved", {40, 50}, L"Sales of every region", {40, 50, 0, 0}},
        {"moved against the right edge", {380, 50}, L"Sales of every region", {0, 50, 446, 0}},
        {"wider than the chart", {}, kWide, {4, kMargin, 446, 0}},
        {"moved and wider than the chart", {200, 50}, kWide, {4, 50, 446, 0}},
    };
    for (const auto& c : cases)
    {
        DrawnChart d(CHART_TYPE_COLUMN, {{1, 2}}, kDefaultChartSize, kOrigin);
        tagTITLEPROPERTY& title = d.Data().m_title;
        title.SetText(L"Sales");
        title.crColor = kTeal;
        // Without smoothing the letters are drawn in exactly the text colour. Smoothed edges would
        // be blends that a search for teal misses.
        title.lf.lfQuality = NONANTIALIASED_QUALITY;
        d.Draw();
        if (c.corner != CPoint())
        {
            // The move is made with the size of the short text still in the rectangle. The new
            // text comes afterwards, so the next draw has to fit it at the corner the user left.
            title.rect.MoveToXY(c.corner);
            d.chart.m_pTitle->SyncTracker();
        }
        title.SetText(c.text);
        d.Draw();

        const CSize text = ExtentOf(d, title);
        CRect expected = c.expected;
        if (expected.right == 0)
            expected.right = expected.left + text.cx;
        if (expected.left == 0)
            expected.left = expected.right - text.cx;
        expected.bottom = expected.top + text.cy;
        EXPECT_EQ(title.rect, expected) << c.what;
        const CRect ink = d.canvas.BoundsOf(kTeal);
        // An empty rectangle would pass the containment check below, so a title that draws nothing
        // has to be caught here.
        EXPECT_FALSE(ink.IsRectEmpty()) << c.what;
        // Intersecting with the outer rectangle gives the ink back unchanged only if no part of it
        // lies outside.
        EXPECT_EQ(ink & (title.rect + kOrigin), ink) << c.what;
    }
}

TEST(Titles, AxisTitlesWiderThanTheChartAreCutAtItsEdgesAndShortOfEachOther)
{
    constexpr LPCWSTR kWide =
        L"Sales of every region of the company in every quarter of the year, in thousands of dollars";
    DrawnChart d(CHART_TYPE_COLUMN, {{1, 2}}, kDefaultChartSize, kOrigin);
    CChartData& data = d.Data();
    for (tagTITLEPROPERTY* title : {&data.m_axisX.title, &data.m_axisY.title})
    {
        title->SetText(kWide);
        title->crColor = kTeal;
        title->lf.lfQuality = NONANTIALIASED_QUALITY;
    }
    // The two titles limit each other through the layout, so the places are checked after a second
    // draw.
    d.Draw().Draw();

    const CRect inside = d.chart.ElementBounds();
    EXPECT_EQ(data.m_axisX.title.rect.left, inside.left);
    EXPECT_EQ(data.m_axisX.title.rect.right, inside.right);
    EXPECT_EQ(data.m_axisY.title.rect.top, inside.top);
    // The turned title ends where the room of the title below the plot begins, and shows its start there.
    EXPECT_EQ(data.m_axisY.title.rect.bottom, data.m_rcLayout.bottom);
    EXPECT_TRUE((data.m_axisX.title.rect & data.m_axisY.title.rect).IsRectEmpty());
    const CRect ink = d.canvas.BoundsOf(kTeal);
    EXPECT_EQ(ink & (inside + kOrigin), ink);
}

TEST(Titles, AxisTitlesRunAlongTheirAxes)
{
    // A braced list needs one element type, so the constant is converted to the DWORD that
    // kBarChart already is.
    for (const DWORD type : {DWORD{CHART_TYPE_COLUMN}, kBarChart})
    {
        SCOPED_TRACE(type);
        DrawnChart d(type, {{1, 2}}, kDefaultChartSize, kOrigin);
        CChartData& data = d.Data();
        // In a bar chart the axes change places: the X axis runs up the left side and the Y axis
        // along the bottom.
        tagTITLEPROPERTY& left = type == kBarChart ? data.m_axisX.title : data.m_axisY.title;
        tagTITLEPROPERTY& bottom = type == kBarChart ? data.m_axisY.title : data.m_axisX.title;
        left.crColor = kTeal;
        left.lf.lfQuality = NONANTIALIASED_QUALITY;
        d.Draw().Draw();

        const CPoint centre = data.m_rcPlot.CenterPoint();
        const CSize up = ExtentOf(d, left);
        const CSize across = ExtentOf(d, bottom);
        // The left title is turned, so its width is the height of the text and the other way
        // round. A text 60 by 16 beside a plot centred on row 150 covers columns 9 to 25 and rows
        // 120 to 180.
        EXPECT_EQ(left.rect, CRect(CPoint(kMargin, centre.y - up.cx / 2), CSize(up.cy, up.cx)));
        EXPECT_EQ(bottom.rect, CRect(CPoint(centre.x - across.cx / 2, 300 - kMargin - across.cy), across));

        const CRect ink = d.canvas.BoundsOf(kTeal);
        // Letters set horizontally would be just one line high, so ink taller than half the text's
        // length shows that the text itself is turned, not just its rectangle.
        EXPECT_GT(ink.Height(), up.cx / 2);
        // Adding a CPoint moves a rectangle, but adding a CRect inflates it: here the ink may pass
        // each side by one pixel.
        EXPECT_EQ(ink & (left.rect + kOrigin + CRect(1, 1, 1, 1)), ink);
    }
}

TEST(Titles, AnOffsetCannotCarryATitleOutOfTheChart)
{
    DrawnChart d(CHART_TYPE_LINE, {{1, 2}});
    d.Data().m_axisX.ptTitleOffset = CPoint(-1000, -1000);
    // The offset is far larger than the chart, so the title stops at the top left limit, 4 pixels
    // in from both edges.
    EXPECT_EQ(d.Draw().Data().m_axisX.title.rect.TopLeft(), CPoint(4, 4));
}

TEST(Titles, TheUnitAgreesWithItsText)
{
    const struct
    {
        double value;
        LPCWSTR stored;
        LPCWSTR shown;
        // The magnitude decides, not the sign: -3e20 turns "Unit 100" into 1E+20. For 5e9 the
        // stored "Unit 1000" stays. A text that names no power of ten is kept as it is and divides
        // by 1.
        double divisor;
    } cases[] = {{2e17, L"", L"Unit 1E+17", 1e17},
                 {-3e20, L"Unit 100", L"Unit 1E+20", 1e20},
                 {5e9, L"Tonnes", L"Tonnes", 1},
                 {5e9, L"Unit 1000", L"Unit 1000", 1000}};
    for (const auto& c : cases)
    {
        DrawnChart d(CHART_TYPE_COLUMN, {{c.value}});
        tagTITLEPROPERTY& unit = d.Data().m_axisY.unitTitle;
        // The unit stands on the plot's top left corner and needs space above it, which the chart
        // title provides.
        d.Data().m_title.SetText(L"Makes room above the plot");
        unit.SetText(c.stored);
        d.Draw().Draw();

        EXPECT_STREQ(unit.szText, c.shown);
        EXPECT_EQ(CPoint(unit.rect.left, unit.rect.bottom), d.Data().m_rcPlot.TopLeft());
        EXPECT_DOUBLE_EQ(CChartUnitTitle(*d.Frame().ValueAxis()).GetDivisor(), c.divisor);
    }
}

// Starts each test with one drawn series of three value labels. Other texts and the grid are off,
// so that they add no pixels to those a test counts. The chart is a member and thus ready before
// the constructor's body uses it.
class DataLabels : public testing::Test
{
protected:
    DataLabels()
    {
        d.WithoutTexts().Data().SetDataSignKind(kLabelChoiceValue);
        d.Data().m_axisY.bShowGrid = FALSE;
        d.Draw().Draw();
    }

    // Gives the stored settings of a point, while Series gives the drawn element that knows where
    // the point lies. Both look it up anew at each call, so neither may be called once the series
    // have been removed.
    tagPOINTPROPERTY& Point(int index) { return d.Data().m_arrSeries[0].points[index]; }
    CChartSeries& Series() { return *d.Frame().GetSeries(0); }

    DrawnChart d{CHART_TYPE_LINE | CHART_TYPE_MARKERONLY, {{10, 20.5, 40}}, kDefaultChartSize, kOrigin};
};

TEST_F(DataLabels, FollowTheirValuesUnlessTheyAreCustom)
{
    const CPoint anchor = Series().Points()[1];
    EXPECT_STREQ(Point(1).label.szText, L"20.5");
    // The label starts 10 pixels right of its point and is centred on it vertically: a label 16
    // high begins 8 rows above.
    EXPECT_EQ(Point(1).label.rect.TopLeft(), anchor + CSize(10, -ExtentOf(d, Point(1).label).cy / 2));

    Point(0).nLabelKind = LABEL_CUSTOM;
    // Both values change, but only the second label follows. The custom one keeps the text it had
    // when its kind was set.
    d.Data().Values(0)[0] = d.Data().Values(0)[1] = 7;
    d.Draw();
    EXPECT_STREQ(Point(0).label.szText, L"10");
    EXPECT_STREQ(Point(1).label.szText, L"7");
}

TEST(Titles, ALabelShowsItsOwnValueAndItsShareOfItsSeriesOrOfItsCategoryInA100PercentChart)
{
    constexpr DWORD kStacked = CHART_TYPE_STACKED;
    constexpr DWORD kPercent = CHART_TYPE_STACKED | CHART_TYPE_PERCENT;
    // A share is taken of the sum of magnitudes: -1 beside 3 is -1/4, so -25%, though a pie shows
    // 25%. In a 100 percent chart the sum runs over the category: the second series of {1, 2} and
    // {1, 3} has 1/2 and 3/5. All zeros give 0% and no division by zero.
    const struct
    {
        DWORD type;
        DrawnChart::Table table;
        int choice;
        int series;                      ///< Whose labels are read.
        std::vector<std::wstring> texts; ///< Of each point of that series, or of each slice.
    } cases[] = {
        {CHART_TYPE_COLUMN | kStacked, {{40}, {30}, {10}}, kLabelChoiceValue, 1, {L"30"}},
        {CHART_TYPE_LINE | kStacked, {{40}, {-30}, {10}}, kLabelChoiceValue, 1, {L"-30"}},
        {CHART_TYPE_AREA | kPercent, {{1}, {1}, {2}}, kLabelChoiceValue, 2, {L"2"}},
        {CHART_TYPE_COLUMN, {{10, 30, 60}}, kLabelChoicePercent, 0, {L"10%", L"30%", L"60%"}},
        {kBarChart, {{10, 30, 60}}, kLabelChoicePercent, 0, {L"10%", L"30%", L"60%"}},
        {CHART_TYPE_LINE, {{1, 2}}, kLabelChoicePercent, 0, {L"33.3%", L"66.7%"}},
        // Of the cells' values, not of the stacked sums (2 and 5) nor of the categories (2 and 5).
        {CHART_TYPE_COLUMN | kStacked, {{1, 2}, {1, 3}}, kLabelChoicePercent, 1, {L"25%", L"75%"}},
        {CHART_TYPE_LINE | kPercent, {{1, 2}, {1, 3}}, kLabelChoicePercent, 1, {L"50%", L"60%"}},
        {CHART_TYPE_COLUMN | kPercent, {{3}, {-1}}, kLabelChoicePercent, 1, {L"-25%"}},
        {CHART_TYPE_COLUMN, {{-1, 3}}, kLabelChoicePercent, 0, {L"-25%", L"75%"}},
        {CHART_TYPE_COLUMN, {{0, 0}}, kLabelChoicePercent, 0, {L"0%", L"0%"}},
        {CHART_TYPE_PIE, {{1, 2}, {5, 5}}, kLabelChoicePercent, 0, {L"33.3%", L"66.7%"}},
        {CHART_TYPE_PIE, {{-1, 3}}, kLabelChoicePercent, 0, {L"25%", L"75%"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        DrawnChart d(c.type, c.table);
        d.WithoutTexts().Data().SetDataSignKind(c.choice);
        d.Draw();

        std::vector<std::wstring> texts;
        for (const tagPOINTPROPERTY& point : d.Data().m_arrSeries[c.series].points)
            texts.emplace_back(point.label.szText);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(DataLabels, AMovedLabelIsTiedToItsPoint)
{
    const CPoint anchor = Series().Points()[1];
    // A strip 20 wide and 5 high between the point and its label. A tie line one pixel thick
    // crosses it with 20 black pixels. The offset alone draws no line, the moved flag does.
    const CRect between(anchor + kOrigin + CSize(20, -2), CSize(20, 5));
    Point(1).ptLabelOffset = CPoint(50, 0);
    EXPECT_EQ(d.Draw().canvas.Count(kBlack, between), 0);
    Point(1).bLabelMoved = TRUE;
    EXPECT_EQ(d.Draw().canvas.Count(kBlack, between), 20);

    const CChartDataTitle label(Series(), 1);
    Point(1).label.rect = CRect(100, 100, 140, 120);
    // The middle of the right edge is nearest: its squared distance is 100 + 1, against 100 + 81
    // for the corner above it.
    EXPECT_EQ(label.NearestHandlePoint({150, 109}), CPoint(140, 110));
    // The corner (100, 100) and the top middle (120, 100) are both 10 columns and 100 rows away.
    EXPECT_EQ(label.NearestHandlePoint({110, 0}), CPoint(100, 100)) << "a corner wins a tie";
}

TEST_F(DataLabels, ATurnedLabelStaysAtItsPoint)
{
    // In tenths of a degree, so a quarter turn.
    Point(1).label.lf.lfEscapement = 900;
    // A copy, not a reference, since the next draw writes to the same rectangle. A label placed
    // from its own last position would drift with each draw.
    const CRect first = d.Draw().Data().m_arrSeries[0].points[1].label.rect;
    d.Draw();
    EXPECT_EQ(Point(1).label.rect, first);
    EXPECT_EQ(first.left, Series().Points()[1].x + 10);
}

TEST_F(DataLabels, ALabelWhosePointHasGoneDoesNothing)
{
    CChartDataTitle label(Series(), 2);
    // Read while the point still exists.
    const CPoint place = Point(2).label.rect.CenterPoint();
    label.Select();
    d.Data().RemoveAllSeries();
    // Removing the series may itself mark the data as changed. Cleared here, the flag can be set
    // again only by the calls on the label.
    d.Data().m_bModified = false;

    label.Update(place, 1, 1);
    label.OnCommand(ID_FORMAT_TITLE, 0);
    label.OnCommand(ID_CHART_CLEAR, 0);
    EXPECT_FALSE(label.OnLButtonDown(MK_LBUTTON, place));
    EXPECT_FALSE(d.Data().m_bModified);
}

TEST(Titles, LabelsAddedToABarChartAreHorizontal)
{
    DrawnChart d(kBarChart, {{1}});
    d.Draw().Data().AddSeriesValues(std::make_unique<CValueArray>(CValueArray{2.0}), 1);
    EXPECT_EQ(d.Data().m_arrSeries[1].points[0].label.lf.lfEscapement, 0);
}

} // namespace

TEST(Titles, OfValueLabelsThatWouldCoverEachOtherTheFirstDrawnStays)
{
    DrawnChart::Table table(3);
    for (int category = 0; category < 12; ++category)
    {
        // Gives values from 2.1 to 2.4, so columns of nearly equal height whose labels compete for
        // the same rows. Category 0 has 2.1, 2.4 and 2.3.
        for (int series = 0; series < 3; ++series)
            table[series].push_back(2 + (category * 7 + series * 3) % 4 / 10.0 + 0.1);
    }
    DrawnChart d(CHART_TYPE_COLUMN, table);
    d.Data().SetDataSignKind(kLabelChoiceValue);
    d.Draw();

    const auto shownLabels = [&] {
        std::vector<std::pair<int, int>> shown;
        for (int series = 0; series < 3; ++series)
        {
            for (int point = 0; point < 12; ++point)
            {
                if (d.Frame().GetSeries(series)->ShowsDataLabel(point))
                    shown.emplace_back(series, point);
            }
        }
        return shown;
    };
    const auto rect = [&](std::pair<int, int> label) {
        return d.Data().m_arrSeries[label.first].points[label.second].label.rect;
    };
    const std::vector<std::pair<int, int>> shown = shownLabels();
    ASSERT_LT(shown.size(), 36U) << "so crowded a chart leaves some out";
    EXPECT_EQ(std::ranges::count(shown, 0, &std::pair<int, int>::first), 12) << "the first series keeps all";
    for (size_t i = 0; i < shown.size(); ++i)
    {
        // Starting below i compares each pair once and no label with itself.
        for (size_t j = 0; j < i; ++j)
            EXPECT_TRUE((rect(shown[i]) & rect(shown[j])).IsRectEmpty()) << testing::PrintToString(shown[i]);
    }

    // One that is left out is not found under the mouse, until the user moves it: then it stays where it was put.
    std::pair<int, int> left{1, 0};
    while (std::ranges::find(shown, left) != shown.end())
        ++left.second;
    // Used again after the next draw, so drawing must keep the series element alive.
    CChartSeries& series = *d.Frame().GetSeries(left.first);
    EXPECT_FALSE(series.HitTestTitles(rect(left).CenterPoint(), true));
    d.Data().m_arrSeries[left.first].points[left.second].bLabelMoved = TRUE;
    d.Draw();
    EXPECT_TRUE(series.ShowsDataLabel(left.second));
    EXPECT_TRUE(series.HitTestTitles(rect(left).CenterPoint(), true));
}

TEST(Titles, AValueLabelThatTheUserHasNotMovedStaysInsideThePlot)
{
    // Long labels of small values: that of the last column reaches beyond the plot's right edge, and that of a line's
    // last point beyond it as well.
    for (const DWORD type : {DWORD{CHART_TYPE_COLUMN}, DWORD{CHART_TYPE_LINE}, kBarChart})
    {
        SCOPED_TRACE(type);
        DrawnChart d(type, {{1.2e-6, 2.5e-6, 4.1e-6}, {3e-6, 1.8e-6, 2.2e-6}});
        d.Data().SetDataSignKind(kLabelChoiceValue);
        d.Draw();

        const CRect plot = d.Data().m_rcPlot;
        for (const tagSERIESPROPERTY& series : d.Data().m_arrSeries)
        {
            // Texts such as 0.0000012 are wide beside three narrow categories, so labels have to
            // be shifted to pass.
            for (const tagPOINTPROPERTY& point : series.points)
                EXPECT_EQ(point.label.rect & plot, point.label.rect) << testing::PrintToString(point.label.rect);
        }
    }
}
