/*
 * Drives the exports with valid arguments, and checks what they return, what they draw and what
 * they change in the document. A test sets something through one export, paints the host where the
 * effect appears only in a draw, and reads it back through another export or by counting pixels of
 * a known colour. Changes to the cells in particular reach a chart only when a re-read is asked
 * for and a paint follows.
 */
#include "tests/api/ApiFixture.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace
{
using ChartExports = Api;

// A colour that a chart does not show by itself, so that finding a pixel of it proves that the
// part given this colour was drawn.
constexpr COLORREF kInk = RGB(10, 20, 200);
// Put into a variable before a getter runs; if it is still there afterwards, the getter wrote
// nothing.
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// The sample has names in A2 to A4 and values in B to E, so rows give three series of four points
// and columns give four series.
TEST_F(ChartExports, SeriesComeFromRowsOrColumnsOfTheCells)
{
    host.AddChart();
    EXPECT_EQ(GetSeriesOri(0, 0, doc), 0);
    EXPECT_EQ(ListOf(GetChartDataArea), L"B2:E2|B3:E3|B4:E4");
    EXPECT_EQ(ListOf(GetChartSeriesNameArea), L"A2|A3|A4");
    EXPECT_EQ(host.book.lastHost, host.HostObject());

    EXPECT_TRUE(host.SetCells(0, TestHost::kSampleRange, true));
    // Columns are reported as -1, the value that a bad sheet gives too.
    EXPECT_EQ(GetSeriesOri(0, 0, doc), -1);
    EXPECT_EQ(GetSeriesCount(0, 0, doc), 4);
    EXPECT_EQ(SeriesName(3), L"Q4");

    // As a pie the names are one range instead of three cells. The x shows that the export appends
    // to the text it finds.
    SetDrawMode(0, CHART_TYPE_PIE, 0, doc);
    wchar_t appended[kBufferSize] = L"x";
    GetChartSeriesNameArea(appended, 0, 0, doc);
    EXPECT_STREQ(appended, L"xA2:A4");
}

// Painting alone does not read the cells, as the first paint shows. ReGetData on chart 0 renews
// chart 1 too, and the request is used up by one paint, so Later never arrives.
TEST_F(ChartExports, AskingOneChartToReadAgainHasTheWholeSheetReadOnce)
{
    host.AddChart();
    host.AddChart();
    host.book.Set(L"A2", L"Nord");
    host.Paint();
    EXPECT_EQ(SeriesName(0, 1), L"North");

    ReGetData(0, 0, doc);
    host.Paint();
    host.book.Set(L"A2", L"Later");
    host.Paint();
    EXPECT_EQ(SeriesName(0, 0), L"Nord");
    EXPECT_EQ(SeriesName(0, 1), L"Nord");
}

// The first series is given with index 3 but is reached as series 0, there being no other. Giving
// data for index 0 then inserts instead of replacing: the count becomes 2 and Last moves to series
// 1.
TEST_F(ChartExports, SeriesGivenDirectlyKeepTheirNamesWhenOneIsInserted)
{
    host.AddEmptyChart();
    CString name(L"Last");
    SetSeriesNum(0, 4, 0, doc);
    SetChartData(0, new CArray<double, double>{1, 2}, 3, 0, 0, doc);
    SetSeriesName(0, &name, 0, 0, doc);
    SetChartData(0, new CArray<double, double>{3}, 0, 0, 0, doc);
    EXPECT_EQ(GetSeriesCount(0, 0, doc), 2);
    EXPECT_EQ(SeriesName(1), L"Last");
    EXPECT_FALSE(host.SavedBytes().empty());
}

TEST_F(ChartExports, TitlesAreCutTo249CharactersInTheHostsStringToo)
{
    host.AddChart();
    wchar_t letter = L'a';
    for (const auto& [set, get] : {std::pair{&SetChartTitle, &GetChartTitle},
                                   {SetSortAxisTitle, GetSortAxisTitle},
                                   {SetDataAxisTitle, GetDataAxisTitle}})
    {
        // Each title gets a letter of its own, b, c and d, so that a getter returning another
        // title is noticed.
        CString text(++letter, 300);
        set(0, &text, 0, doc);
        // The setter shortens the caller's string itself, not just the chart's copy.
        EXPECT_EQ(text.GetLength(), 249);
        EXPECT_EQ(TextOf(get), std::wstring(249, letter));
    }
}

TEST_F(ChartExports, DataLabelsHaveTextsOnlyWhileTheyAreShown)
{
    host.AddChart();
    // Paints before it asks, so that the label reflects the latest choice. The text stays as it
    // was if the export writes nothing.
    const auto label = [&](int point) {
        wchar_t text[kBufferSize] = L"untouched";
        host.Paint();
        GetDataSign(text, point, 0, 0, 0, doc);
        return std::wstring(text);
    };
    CString custom(L"Peak");
    // Set while labels are hidden, the text is lost: it does not appear when labels are switched
    // on below.
    SetDataSign(&custom, 1, 0, 0, 0, doc);
    EXPECT_EQ(label(1), L"untouched");

    // Point 1 holds 20, and the choice decides whether its label reads 20%, 2 or 20.
    for (const auto& [choice, text] : {std::pair{2, L"20%"}, {3, L"2"}, {9, L"20"}})
    {
        SetDisplayDataSign(choice, 0, 0, doc);
        EXPECT_EQ(label(1), text);
    }
    SetDataSign(&custom, 1, 0, 0, 0, doc);
    EXPECT_EQ(label(1), L"Peak");
    // A custom text belongs to a single point, so the next one still shows its value.
    EXPECT_EQ(label(2), L"30");
    EXPECT_TRUE(Raises([&] { label(4); }));
}

TEST_F(ChartExports, FixedLimitsTakeTheSheetBeforeTheChart)
{
    host.AddChart();
    host.AddChart();
    double min = 0;
    double max = 0;
    // The arguments end with sheet 0 and chart 1. The getter returns the kind, here 3, and fills
    // in both limits.
    EXPECT_TRUE(SetCustomYMinMax(5, 25, 3, 0, 1, doc));
    EXPECT_EQ(GetCustomYMinMax(&min, &max, 0, 1, doc), 3);
    EXPECT_EQ(std::pair(min, max), std::pair(5.0, 25.0));

    // Limits that no axis can show are refused, and those in force stay.
    const double infinity = std::numeric_limits<double>::infinity();
    // Equal, infinite and NaN limits are refused, even where the kind is 1 or 2.
    for (const auto& [low, high, kind] :
         {std::tuple{1.0, 1.0, 3}, {NAN, 5.0, 1}, {0.0, infinity, 2}, {-infinity, 9.0, 3}})
    {
        EXPECT_EQ(SetCustomYMinMax(low, high, kind, 0, 1, doc), FALSE) << low << " to " << high;
        EXPECT_EQ(GetCustomYMinMax(&min, &max, 0, 1, doc), 3);
        EXPECT_EQ(std::pair(min, max), std::pair(5.0, 25.0));
    }
    // A minimum above the maximum also returns FALSE, but it is not a mere refusal: the kind goes
    // back to 0 and the fixed limits no longer apply.
    EXPECT_FALSE(SetCustomYMinMax(6, 5, 3, 0, 1, doc));
    EXPECT_EQ(GetCustomYMinMax(&min, &max, 0, 1, doc), 0);
}

// Tries each foreign word on a chart of each valid type, since a refusal must keep whatever type
// is in force.
TEST_F(ChartExports, AChartTakesOnlyTheSeventeenChartTypes)
{
    const DWORD types[] = {0x00000001, 0x01000001, 0x03000001, 0x80000001, 0x81000001, 0x83000001,
                           0x40000001, 0x00000002, 0x01000002, 0x03000002, 0x10000002, 0x11000002,
                           0x13000002, 0x00000004, 0x01000004, 0x03000004, 0x00000008};
    // Besides plain nonsense this holds known flags in combinations that no chart has, such as a
    // stacked pie, or percent without a type.
    const DWORD foreign[] = {0xDEADBEEF,
                             0,
                             CHART_TYPE_PERCENT,
                             0x10,
                             CHART_TYPE_LINE | CHART_TYPE_HORIZONTAL,
                             CHART_TYPE_PIE | CHART_TYPE_STACKED,
                             CHART_TYPE_COLUMN | CHART_TYPE_PERCENT};
    host.AddChart();
    for (const DWORD type : types)
    {
        EXPECT_TRUE(SetChartType(type, 0, 0, doc)) << std::hex << type;
        const std::vector<BYTE> bytes = host.SavedBytes();
        for (const DWORD word : foreign)
        {
            EXPECT_FALSE(SetChartType(word, 0, 0, doc)) << std::hex << word;
            // SetDrawMode has no result checked here, so the type read back afterwards has to show
            // that it refused the word.
            SetDrawMode(0, word, 0, doc);
            EXPECT_EQ(GetChartType(0, 0, doc), type);
        }
        EXPECT_EQ(host.SavedBytes(), bytes);
    }
}

TEST_F(ChartExports, EachElementTakesTheColoursThatItHasAndShowsThem)
{
    // One character an element, from the chart area to the value gridlines, and one beyond.
    const struct
    {
        decltype(&SetChartBkColor) set;
        decltype(&GetChartBkColor) get;
        // The position in the text is the element's number, and x marks an element that has this
        // colour. In the first row element 1 has none, so its getter must leave the variable
        // alone.
        std::string_view has;
    } kinds[] = {{SetChartElementFontColor, GetChartElementFontColor, "x-xxxxxx---"},
                 {SetChartBkColor, GetChartBkColor, "xxxxxx-----"},
                 {SetChartBorderColor, GetChartBorderColor, "xxxxxxxxxx-"}};
    for (const auto& kind : kinds)
    {
        for (int element = 0; element < std::ssize(kind.has); ++element)
        {
            SCOPED_TRACE(testing::Message() << kind.has << ' ' << element);
            CString title(L"Title");
            // A new chart for each element, destroyed at the end of the round, so that ink from an
            // earlier element cannot be counted for this one.
            host.AddChart();
            // The title and the category gridlines are switched on so that these elements have
            // something to draw in their colour.
            SetChartTitle(0, &title, 0, doc);
            ShowXGrid(TRUE, 0, 0, doc);

            COLORREF color = kUntouched;
            kind.set(kInk, element, 0, 0, doc);
            kind.get(&color, element, 0, 0, doc);
            EXPECT_EQ(color, kind.has[element] == 'x' ? kInk : kUntouched);
            if (kind.set != SetChartElementFontColor) // smoothed text need not hold its exact colour
            {
                EXPECT_EQ(host.Paint().Count(kInk) > 0, kind.has[element] == 'x');
            }
            DestroyChart(0, 0, doc);
        }
    }
}

// A font given to the chart area reaches the other elements, so it must be set before the axis
// gets its own.
TEST_F(ChartExports, TheChartAreasFontSpreadsAndAnElementsStaysItsOwn)
{
    host.AddChart();
    const auto fontOf = [&](int element) {
        CString face(L"untouched");
        int height = -1;
        GetChartElementFont(&face, &height, element, 0, 0, doc);
        return std::pair(std::wstring(face.View()), height);
    };
    SetChartElementFont(L"Courier", 20, CHART_ELEM_CHARTAREA, 0, 0, doc);
    // The face name is cut from 40 to 31 characters, which with the terminator fill the 32 of a
    // LOGFONTW.
    SetChartElementFont(std::wstring(40, L'f').c_str(), 9, CHART_ELEM_YAXIS, 0, 0, doc);
    EXPECT_EQ(fontOf(CHART_ELEM_LEGEND), std::pair(std::wstring(L"Courier"), 20));
    EXPECT_EQ(fontOf(CHART_ELEM_YAXIS), std::pair(std::wstring(31, L'f'), 9));
    // The plot area has no font, yet the getter does write: an empty name and height 0 replace the
    // preset values.
    EXPECT_EQ(fontOf(CHART_ELEM_PLOTAREA), std::pair(std::wstring(), 0));

    std::array<int, 4> style{};
    SetChartElementFontStyle(1, 0, 400, 1, CHART_ELEM_LEGEND, 0, 0, doc);
    // A -1 leaves that part of the style as it was. From 1, 0, 400, 1 the second call therefore
    // makes 1, 1, 700, 1.
    SetChartElementFontStyle(-1, 1, 700, -1, CHART_ELEM_LEGEND, 0, 0, doc);
    GetChartElementFontStyle(&style[0], &style[1], &style[2], &style[3], CHART_ELEM_LEGEND, 0, 0, doc);
    EXPECT_EQ(style, (std::array{1, 1, 700, 1}));
}

// Colours the border of one part at a time and looks for that colour in the picture.
TEST_F(ChartExports, EachShowExportSwitchesItsOwnPart)
{
    const struct
    {
        decltype(&ShowLegend) show;
        int element;
    } parts[] = {{ShowChartTitle, CHART_ELEM_TITLE},      {ShowXAxisTitle, CHART_ELEM_XAXISTITLE},
                 {ShowYAxisTitle, CHART_ELEM_YAXISTITLE}, {ShowXAxis, CHART_ELEM_XAXIS},
                 {ShowYAxis, CHART_ELEM_YAXIS},           {ShowXGrid, CHART_ELEM_XGRID},
                 {ShowYGrid, CHART_ELEM_YGRID},           {ShowLegend, CHART_ELEM_LEGEND}};
    CString title(L"Title");
    host.AddChart();
    SetChartTitle(0, &title, 0, doc);
    for (const auto& part : parts)
    {
        SetChartBorderColor(kInk, part.element, 0, 0, doc);
        // Hidden must come last. The parts done before keep their inked borders, and would be
        // counted for the next part if they were still shown.
        for (const BOOL shown : {TRUE, FALSE})
        {
            part.show(shown, 0, 0, doc);
            EXPECT_EQ(host.Paint().Count(kInk) > 0, shown) << part.element;
        }
    }
}

TEST_F(ChartExports, ChartsFollowTheirRectangleAndTheScrollPosition)
{
    host.AddChart();
    EXPECT_EQ(host.ChartRect(), TestHost::kFirstChartRect);
    // One pixel narrower than the 36 that the smallest accepted rectangle has, so the old place
    // stays.
    const CRect tooNarrow(0, 0, 35, 100);
    SetChartRect(0, tooNarrow, 0, doc, TRUE);
    EXPECT_EQ(host.ChartRect(), TestHost::kFirstChartRect);

    const CRect place(100, 100, 400, 300);
    SetChartRect(0, place, 0, doc, TRUE);
    // The scroll position is subtracted: left 100 becomes 70 and top 100 becomes 80.
    SetDCOrg(30, 20, 0, doc);
    host.Paint();
    EXPECT_TRUE(IsMaximize(0, 0, doc));
    EXPECT_EQ(host.ChartRect(), CRect(70, 80, 370, 280));
    EXPECT_TRUE(PtInChart(70, 80, 0, doc));
    // The right edge, 370, is already outside, as usual for a Windows rectangle.
    EXPECT_FALSE(PtInChart(370, 80, 0, doc));
}

TEST_F(ChartExports, TheSmallestRectangleThatIsTakenIsDrawnAndSavedOnce)
{
    host.AddChart();
    // 36 wide and 24 high. The two pixels checked below lie 4 to the right of its edge and inside
    // it.
    const CRect smallest(100, 100, 136, 124);
    SetChartRect(0, smallest, 0, doc, FALSE);
    const Canvas& picture = host.Paint();
    EXPECT_EQ(picture.Pixel(140, 110), TestHost::kBackground);
    EXPECT_NE(picture.Pixel(120, 110), TestHost::kBackground);
    EXPECT_EQ(host.ChartRect(), smallest);
    EXPECT_TRUE(IsModified(0, doc));

    // Called for its effect: saving clears the modified state, so a change seen after the next
    // paint could only come from painting.
    host.SavedBytes();
    host.Paint();
    EXPECT_FALSE(IsModified(0, doc)) << "a paint is no change";
}

// The preview picture must differ from that of the selected chart and equal that of the chart with
// its handles erased.
TEST_F(ChartExports, PreviewModeLeavesOutTheHandles)
{
    host.AddChart();
    const std::vector<COLORREF> selected = host.Paint().Pixels();
    SetPreviewMode(TRUE, 0, doc);
    const std::vector<COLORREF> preview = host.Paint().Pixels();
    SetPreviewMode(FALSE, 0, doc);
    EraseTrackerHandle(0, doc);
    EXPECT_TRUE(preview != selected);
    EXPECT_TRUE(preview == host.Paint().Pixels());
}

TEST_F(ChartExports, TheStackingOrderSurvivesPressesAndDeletions)
{
    // Neighbours overlap by 100 pixels, so x 250 lies in charts 0 and 1.
    for (const int left : {0, 200, 400})
        host.AddChartAt({left, 0, left + 300, 200});
    // The press also raises chart 1, which makes the order 0, 2, 1 from bottom to top.
    OnRButtonDown(MK_RBUTTON, 250, 5, 0, doc);
    EXPECT_EQ(GetCurChart(0, doc), 1) << "the upper of the two under the point";

    // Both calls take a position in the order, counted from the bottom, not a chart index.
    // Position 2 holds chart 1, which goes to the bottom; then position 1 holds chart 0, which
    // goes to the top.
    SetBottomLevel(2, 0, doc); // 1, 0, 2
    SetTopLevel(1, 0, doc);    // 1, 2, 0
    EXPECT_TRUE(Raises([&] { SetTopLevel(3, 0, doc); }));
    // Takes away the chart on top and renumbers the others, so the top one is recognised by its
    // left edge.
    DestroyChart(0, 0, doc);
    EXPECT_EQ(host.ChartRect(GetTopChartIndex(0, doc)).left, 400);
}

TEST_F(ChartExports, APointIsFoundOnlyInASelectedChart)
{
    host.AddChart(CHART_TYPE_COLUMN, L"A1:B3");
    // The legend repeats the colour of the column, which would widen the bounds and move their
    // centre off the column.
    ShowLegend(FALSE, 0, 0, doc);
    const CPoint south = host.Paint().BoundsOf(RGB(255, 255, 128)).CenterPoint();
    std::array<int, 3> found{};
    GetPointSeries(0, south.x, south.y, 0, doc, &found[0], &found[1], &found[2]);
    // A1:B3 read by rows gives two series of one value, so the second column is series 1, point 0.
    EXPECT_EQ(found, (std::array{0, 1, 0}));

    EraseTrackerHandle(0, doc);
    // The same point is asked for again, but without a selection the first number is -1.
    GetPointSeries(0, south.x, south.y, 0, doc, &found[0], &found[1], &found[2]);
    EXPECT_EQ(found[0], -1);
}

TEST_F(ChartExports, TwoChartsCanExchangeTheirData)
{
    host.AddChart(CHART_TYPE_PIE);
    host.AddChart(CHART_TYPE_AREA);
    // Kept before the exchange: between the two calls both charts hold the area's data, and this
    // pointer is the way back to the pie's.
    CChartData* pie = GetDataHandle(0, 0, doc);
    SetDataHandle(0, GetDataHandle(1, 0, doc), 0, doc);
    SetDataHandle(1, pie, 0, doc);
    // Removes the chart that now has the area's data. The remaining one becomes chart 0 and must
    // still be able to draw the pie.
    DestroyChart(0, 0, doc);
    host.Paint();
    EXPECT_EQ(GetChartType(0, 0, doc), CHART_TYPE_PIE);
}

TEST_F(ChartExports, OneFontAndColourReachEveryTextWithinBounds)
{
    host.AddChart();
    LOGFONTW font{};
    // INT_MIN cannot be negated in an int; the height is held at -2048 instead.
    font.lfHeight = INT_MIN;
    std::ranges::fill(font.lfFaceName, L'f'); // without a terminator
    SetChartFont(0, font, 0, doc);
    SetFontColor(0, kInk, 0, doc);

    COLORREF color = kUntouched;
    GetChartFont(0, &font, 0, doc);
    GetFontColor(0, &color, 0, doc);
    EXPECT_EQ(font.lfFaceName, std::wstring(31, L'f'));
    EXPECT_EQ(font.lfHeight, -2048);
    EXPECT_EQ(color, kInk);
    color = kUntouched;
    // Reads the colour through an element's own getter, to see that the common setter reached it.
    GetChartElementFontColor(&color, CHART_ELEM_YAXIS, 0, 0, doc);
    EXPECT_EQ(color, kInk);
}

// Starts with neither window nor host object and supplies both later. The null calls that follow
// must not take them away again.
TEST_F(ChartExports, AChartTakesAnotherWindowAndHostButNotNullOnes)
{
    CreateChart(nullptr, nullptr, 0, doc);
    CreateChartData(0, 0, 0, 450, 300, 0, doc);
    FakeWorkbook::HandOver(SetCellCallBacks, 0, doc);
    SetParentWnd(0, CWnd::FromHandle(host.ChartWindow()), 0, doc);
    SetCtrl(0, host.HostObject(), 0, doc);
    SetParentWnd(0, nullptr, 0, doc);
    SetCtrl(0, nullptr, 0, doc);

    EXPECT_TRUE(host.SetCells(0, TestHost::kSampleRange));
    EXPECT_EQ(host.book.lastHost, host.HostObject());

    host.Paint();
    RefreshChart(0, 0, doc);
    CRect invalid;
    GetUpdateRect(host.ChartWindow(), invalid, FALSE);
    // A refresh invalidates the chart's own rectangle, not the whole window.
    EXPECT_EQ(invalid, host.ChartRect());
}
} // namespace
