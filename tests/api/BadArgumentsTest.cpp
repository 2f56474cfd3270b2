/*
 * Calls the DLL's exports with sheets, charts, documents and pointers that do not exist, and
 * checks whether each call raises, does nothing or has a meaning of its own. Two tables hold the
 * calls as text and as a lambda, and one test walks each table, so a failure names the call that
 * caused it. The rows of a table run one after another on the same document, and the saved bytes
 * show whether a call left something behind. The remaining tests cover rules that do not fit a
 * table, and charts that lack data, a window, a host object or callbacks.
 */
#include "classlib/base/CMemFile.h"
#include "core/model/CChartData.h"
#include "tests/api/ApiFixture.h"
#include "tests/support/DialogDriver.h"

#include <functional>

namespace
{
using BadArguments = Api;
using Doc = CSheetChartArray*;

// How an export answers a chart index that is not on the sheet, while sheet and document are
// valid.
enum class BadChart
{
    // Returns without raising. The value returned for a bad chart is not compared, unlike the one
    // for a bad sheet.
    Ignored,
    Raises,
    // The call has no chart argument, so the test leaves out the chart indexes for this row.
    NotTaken,
};

// One call, with what it must do for a bad chart and what it must return for a bad sheet or a null
// document.
struct Export
{
    // The source text of the call, made by the macro and shown in the trace of a failed check.
    const char* call;
    BadChart badChart;
    std::intptr_t neutral; ///< For a bad sheet.
    // Runs the call with the given chart, sheet and document; the other arguments are fixed in the
    // row.
    std::function<std::intptr_t(int c, int s, Doc d)> run;
};

// Brings exports of different return types to one integer, so that a single table can compare
// them. The cast to int matters for -1: an unsigned 32-bit 0xFFFFFFFF becomes -1 here, where
// widening it directly to 64 bits would give 4294967295 and miss the row's neutral value.
template <class Call>
std::intptr_t ResultOf(Call call)
{
    // A void call has no value to convert, so the comma runs it and yields 0, which is why rows of
    // void exports have 0 as neutral. The branches must be constexpr, as the casts below would not
    // compile for void.
    if constexpr (std::is_void_v<decltype(call())>)
        return call(), 0;
    else if constexpr (std::is_pointer_v<decltype(call())>)
        return reinterpret_cast<std::intptr_t>(call());
    else
        return static_cast<int>(call());
}

// The call names its chart, sheet and document c, s and d.
#define ROW(badChart, neutral, call)                                                                                   \
    Export                                                                                                             \
    {                                                                                                                  \
#call, BadChart::badChart, neutral,                                                                            \
            []([[maybe_unused]] int c, int s, Doc d) { return ResultOf([&] { return call; }); }                        \
    }

// Arguments shared by the rows of both tables. They stand at namespace scope because the lambdas
// in the rows capture nothing from outside and so cannot name a local variable.
wchar_t g_buffer[512];
CString g_text(L"text");
CStringArray g_texts{L"A1:B2"};
CArray<double, double> g_values;
CMemFile g_file;
CDC g_dc;
CWnd g_window;
LOGFONTW g_font;
RECT g_rect{0, 0, 200, 100};
MSG g_message;
COLORREF g_color;
int g_number;

// Where 0 would be a real answer, the neutral value is -1: GetCurChart returns 0 for the first
// chart, and GetSeriesOri returns 0 for series taken from rows. Arguments other than chart, sheet
// and document are plausible ones, so that the bad index is what decides the outcome.
const Export kExports[] = {
    ROW(Ignored, 0, DestroyChart(c, s, d)),
    ROW(Ignored, 0, CreateChartData(c, 0, 0, 9, 9, s, d)),
    ROW(Ignored, 0, GetDataHandle(c, s, d)),
    ROW(Raises, 0, SetDataHandle(c, nullptr, s, d)),
    ROW(Ignored, 0, SetParentWnd(c, &g_window, s, d)),
    ROW(Ignored, 0, SetCtrl(c, &g_window, s, d)),
    ROW(Ignored, 0, SetSeriesUnit(c, 5, s, d)),
    ROW(Ignored, 0, SetSeriesNum(c, 5, s, d)),
    ROW(Ignored, 0, SetChartData(c, &g_values, 0, 0, s, d)),
    ROW(Ignored, 0, SetSeriesName(c, &g_text, 0, s, d)),
    ROW(Raises, 0, GetSeriesName(c, g_buffer, 0, s, d)),
    ROW(Raises, 0, GetSeriesCount(c, s, d)),
    ROW(Ignored, 0, SetXSign(c, &g_texts, &g_text, s, d)),
    ROW(Raises, 0, GetXSign(c, g_buffer, s, d)),
    ROW(Raises, -1, SetChartDataArea(&g_texts, c, s, d)),
    ROW(Raises, 0, GetChartDataArea(g_buffer, c, s, d)),
    ROW(Raises, 0, GetChartSeriesNameArea(g_buffer, c, s, d)),
    ROW(Raises, 0, SetSeriesOri(TRUE, c, s, d)),
    ROW(Raises, -1, GetSeriesOri(c, s, d)),
    ROW(Raises, 0, ReGetData(c, s, d)),
    ROW(Raises, 0, DeleteAllSeries(c, s, d)),
    ROW(Ignored, 0, SetChartTitle(c, &g_text, s, d)),
    ROW(Ignored, 0, SetSortAxisTitle(c, &g_text, s, d)),
    ROW(Ignored, 0, SetDataAxisTitle(c, &g_text, s, d)),
    ROW(Raises, 0, GetChartTitle(c, g_buffer, s, d)),
    ROW(Raises, 0, GetSortAxisTitle(c, g_buffer, s, d)),
    ROW(Raises, 0, GetDataAxisTitle(c, g_buffer, s, d)),
    ROW(Raises, 0, SetDataSign(&g_text, 0, 0, c, s, d)),
    ROW(Raises, 0, GetDataSign(g_buffer, 0, 0, c, s, d)),
    ROW(Ignored, 0, SetDisplayDataSign(1, c, s, d)),
    ROW(Raises, 0, ShowDataSign(1, c, s, d)),
    ROW(Raises, 0, SetChartType(CHART_TYPE_PIE, c, s, d)),
    ROW(Ignored, 0, SetDrawMode(c, CHART_TYPE_PIE, s, d)),
    ROW(Raises, -1, GetChartType(c, s, d)),
    ROW(Ignored, 0, SetChartFont(c, g_font, s, d)),
    ROW(Raises, 0, GetChartFont(c, &g_font, s, d)),
    ROW(Ignored, 0, SetFontColor(c, 1, s, d)),
    ROW(Raises, 0, GetFontColor(c, &g_color, s, d)),
    ROW(Raises, 0, SetChartElementFont(L"Arial", 9, 0, c, s, d)),
    ROW(Raises, 0, GetChartElementFont(&g_text, &g_number, 0, c, s, d)),
    ROW(Raises, 0, SetChartElementFontStyle(1, 1, 1, 1, 0, c, s, d)),
    ROW(Raises, 0, GetChartElementFontStyle(&g_number, &g_number, &g_number, &g_number, 0, c, s, d)),
    ROW(Raises, 0, SetChartElementFontColor(1, 0, c, s, d)),
    ROW(Raises, 0, GetChartElementFontColor(&g_color, 0, c, s, d)),
    ROW(Raises, 0, SetChartBorderColor(1, 0, c, s, d)),
    ROW(Raises, 0, GetChartBorderColor(&g_color, 0, c, s, d)),
    ROW(Raises, 0, SetChartBkColor(1, 0, c, s, d)),
    ROW(Raises, 0, GetChartBkColor(&g_color, 0, c, s, d)),
    ROW(Raises, 0, ShowChartTitle(FALSE, c, s, d)),
    ROW(Raises, 0, ShowXAxisTitle(FALSE, c, s, d)),
    ROW(Raises, 0, ShowYAxisTitle(FALSE, c, s, d)),
    ROW(Raises, 0, ShowXAxis(FALSE, c, s, d)),
    ROW(Raises, 0, ShowYAxis(FALSE, c, s, d)),
    ROW(Raises, 0, ShowXGrid(TRUE, c, s, d)),
    ROW(Raises, 0, ShowYGrid(FALSE, c, s, d)),
    ROW(Raises, 0, ShowLegend(FALSE, c, s, d)),
    ROW(Ignored, 0, DrawChart(c, &g_dc, s, d)),
    ROW(Raises, 0, RefreshChart(c, s, d)),
    ROW(Ignored, 0, SetChartRect(c, &g_rect, s, d, TRUE)),
    ROW(Ignored, 0, GetChartRect(c, &g_rect, s, d)),
    ROW(Ignored, 0, IsMaximize(c, s, d)),
    ROW(NotTaken, 0, SubclassWnd(nullptr, nullptr, s, d)),
    ROW(NotTaken, 0, FakeWorkbook::HandOver(SetCellCallBacks, s, d)),
    ROW(NotTaken, 0, GetCount(s, d)),
    ROW(NotTaken, -1, GetCurChart(s, d)),
    ROW(NotTaken, -1, GetTopChartIndex(s, d)),
    ROW(NotTaken, 0, SetYAixsMinMax(1, 2, s, d)),
    ROW(NotTaken, 0, DrawAllChart(&g_dc, s, d)),
    ROW(NotTaken, 0, SetDCOrg(5, 5, s, d)),
    ROW(NotTaken, 0, PtInChart(400, 300, s, d)),
    ROW(NotTaken, 0, SetPreviewMode(TRUE, s, d)),
    ROW(NotTaken, 0, SetMaxCellArea(0, 0, 9, 9, s, d)),
    ROW(NotTaken, 0, EraseTrackerHandle(s, d)),
    ROW(NotTaken, 0, SetTopLevel(0, s, d)),
    ROW(NotTaken, 0, SetBottomLevel(0, s, d)),
    ROW(NotTaken, 0, OnLButtonDown(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnRButtonDown(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnLButtonUp(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnRButtonUp(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnLButtonDblClk(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnMouseMove(0, 0, 0, s, d)),
    ROW(NotTaken, 0, OnCommand(ID_CHART_DELETE, 0, s, d)),
    ROW(NotTaken, 0, OnSetCursor(nullptr, HTCLIENT, 0, s, d)),
    ROW(NotTaken, 0, OnKeyDown(VK_DELETE, 1, 0, s, d)),
    ROW(NotTaken, 0, OnKillFocus(nullptr, s, d)),
    ROW(NotTaken, 0, PreTranslateMessage(&g_message, s, d)),
    ROW(NotTaken, 0, ChartGuide(s, d)),
    ROW(NotTaken, 0, IsActive(s, d)),
    ROW(NotTaken, 0, IsModified(s, d)),
    ROW(NotTaken, 0, GetPointSeries(0, 0, 0, s, d, &g_number, &g_number, &g_number)),
    ROW(NotTaken, 0, Save(&g_file, s, d)),
};

// Runs each row against a document with one chart on sheet 0, so that -1 and 1 lie just outside
// the valid range for the sheet and for the chart.
TEST_F(BadArguments, SheetsChartsAndDocumentsThatDoNotExistChangeNothing)
{
    host.AddChart();
    // Taken once for the whole table: a row that changes the chart shows up in the comparison at
    // the end, though not under its own name.
    const std::vector<BYTE> bytes = host.SavedBytes();
    for (const Export& row : kExports)
    {
        SCOPED_TRACE(row.call);
        // A bad sheet and a null document must give the neutral value without raising, even for
        // rows marked Raises. An exception here would leave the test body and fail the test.
        EXPECT_EQ(row.run(0, -1, doc), row.neutral);
        EXPECT_EQ(row.run(0, 1, doc), row.neutral);
        EXPECT_EQ(row.run(0, 0, nullptr), row.neutral);
        if (row.badChart == BadChart::NotTaken)
            continue;
        // Comparing for equality checks both directions: a Raises row must raise for -1 and for 1,
        // and an Ignored row must raise for neither.
        for (const int chart : {-1, 1})
            EXPECT_EQ(Raises([&] { row.run(chart, 0, doc); }), row.badChart == BadChart::Raises);
    }
    // The table contains EraseTrackerHandle, OnKillFocus and mouse presses, so the chart's
    // selection is checked as well as its saved state.
    EXPECT_TRUE(IsActive(0, doc));
    EXPECT_EQ(host.SavedBytes(), bytes);
}

// What an export does with null for a pointer argument when the chart, sheet and document are
// valid.
enum class NullIs
{
    Refused, ///< The invalid-argument exception, and nothing changes.
    Ignored, ///< Nothing happens.
    Meant,   ///< The export's own line says what it does.
};

// One call with a null pointer in it and the outcome expected of it.
struct NullCase
{
    const char* call;
    NullIs outcome;
    // Returns nothing, because the test looks at the exception and the state of the document, not
    // at the result of the call.
    std::function<void(int c, int s, Doc d)> run;
};

// Uses the call as a statement, so its result is dropped and no conversion as in ResultOf is
// needed.
#define NULL_ROW(outcome, call)                                                                                        \
    NullCase                                                                                                           \
    {                                                                                                                  \
#call, NullIs::outcome, []([[maybe_unused]] int c, [[maybe_unused]] int s, Doc d) { call; }                    \
    }

// Every export that takes a pointer, other than the document, with null for it. The Meant ones come last, as they
// change the chart or the callbacks.
const NullCase kNullCases[] = {
    NULL_ROW(Refused, SetChartData(c, nullptr, 0, 0, s, d)),
    NULL_ROW(Refused, SetSeriesName(c, nullptr, 0, s, d)),
    NULL_ROW(Refused, GetSeriesName(c, nullptr, 0, s, d)),
    NULL_ROW(Refused, SetXSign(c, nullptr, &g_text, s, d)),
    NULL_ROW(Refused, SetXSign(c, &g_texts, nullptr, s, d)),
    NULL_ROW(Refused, GetXSign(c, nullptr, s, d)),
    NULL_ROW(Refused, SetChartDataArea(nullptr, c, s, d)),
    NULL_ROW(Refused, GetChartDataArea(nullptr, c, s, d)),
    NULL_ROW(Refused, GetChartSeriesNameArea(nullptr, c, s, d)),
    NULL_ROW(Refused, SetChartTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, SetSortAxisTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, SetDataAxisTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, GetChartTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, GetSortAxisTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, GetDataAxisTitle(c, nullptr, s, d)),
    NULL_ROW(Refused, SetDataSign(nullptr, 0, 0, c, s, d)),
    NULL_ROW(Refused, GetDataSign(nullptr, 0, 0, c, s, d)),
    NULL_ROW(Refused, GetChartFont(c, nullptr, s, d)),
    NULL_ROW(Refused, GetFontColor(c, nullptr, s, d)),
    NULL_ROW(Refused, GetChartElementFont(nullptr, &g_number, CHART_ELEM_TITLE, c, s, d)),
    NULL_ROW(Refused, GetChartElementFont(&g_text, nullptr, CHART_ELEM_TITLE, c, s, d)),
    NULL_ROW(Refused, GetChartElementFontStyle(nullptr, &g_number, &g_number, &g_number, CHART_ELEM_TITLE, c, s, d)),
    NULL_ROW(Refused, GetChartElementFontStyle(&g_number, &g_number, &g_number, nullptr, CHART_ELEM_TITLE, c, s, d)),
    NULL_ROW(Refused, GetChartElementFontColor(nullptr, CHART_ELEM_TITLE, c, s, d)),
    NULL_ROW(Refused, GetChartElementFontColor(nullptr, CHART_ELEM_PLOTAREA, c, s, d)), // which has no text colour
    NULL_ROW(Refused, GetChartBorderColor(nullptr, CHART_ELEM_LEGEND, c, s, d)),
    NULL_ROW(Refused, GetChartBkColor(nullptr, CHART_ELEM_LEGEND, c, s, d)),
    NULL_ROW(Refused, SetChartRect(c, nullptr, s, d, FALSE)),
    NULL_ROW(Refused, GetChartRect(c, nullptr, s, d)),
    NULL_ROW(Refused, GetPointSeries(0, 400, 300, s, d, nullptr, &g_number, &g_number)),
    NULL_ROW(Refused, GetPointSeries(0, 400, 300, s, d, &g_number, &g_number, nullptr)),
    NULL_ROW(Refused, Save(nullptr, s, d)),
    NULL_ROW(Refused, Load(nullptr, s, d, FALSE, 7, 4)),
    NULL_ROW(Ignored, GetCustomYMinMax(nullptr, nullptr, s, c, d)),
    NULL_ROW(Ignored, SetParentWnd(c, nullptr, s, d)),
    NULL_ROW(Ignored, SetCtrl(c, nullptr, s, d)),
    NULL_ROW(Ignored, DrawChart(c, nullptr, s, d)),
    NULL_ROW(Ignored, DrawAllChart(nullptr, s, d)),
    NULL_ROW(Ignored, PreTranslateMessage(nullptr, s, d)),
    NULL_ROW(Ignored, OnSetCursor(nullptr, HTCLIENT, WM_MOUSEMOVE, s, d)),
    NULL_ROW(Ignored, OnKillFocus(nullptr, s, d)),
    NULL_ROW(Ignored, SubclassWnd(nullptr, nullptr, s, d)), // the chart has a window already
    NULL_ROW(Ignored, AdjustDataPageLabel(nullptr, nullptr, d)),
    NULL_ROW(Meant, SetChartElementFont(nullptr, 9, CHART_ELEM_TITLE, c, s, d)), // an empty face name
    NULL_ROW(Meant, FakeWorkbook::HandOver(SetCellCallBacks, s, d)),
    NULL_ROW(Meant, SetCellCallBacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s, d)),
    NULL_ROW(Meant, CreateChart(nullptr, nullptr, s, d)), // a chart without window or host object
    NULL_ROW(Meant, SetDataHandle(c, nullptr, s, d)),     // a chart without data
};

// First shows that a draw with a null device context does not use up a pending re-read, then runs
// the table of null arguments on the same chart.
TEST_F(BadArguments, ANullPointerIsRefusedUnlessTheExportsLineSaysWhatItMeans)
{
    host.AddChart();
    ShowDataSign(kLabelChoiceValue, 0, 0, doc);
    // A draw without a device context leaves a re-read that was asked for to the next draw.
    host.book.Set(L"A2", L"Nord");
    // Asks for the cells to be read again at the next draw. The null draw that follows must leave
    // the request standing, so that the real paint after it picks up Nord from A2.
    ReGetData(0, 0, doc);
    DrawAllChart(nullptr, 0, doc);
    host.Paint();
    EXPECT_EQ(SeriesName(0), L"Nord");

    for (const NullCase& row : kNullCases)
    {
        SCOPED_TRACE(row.call);
        // Taken again for each row, so that a change is reported under the call that made it.
        const std::vector<BYTE> bytes = host.SavedBytes();
        // Ignored and Meant rows must both return without raising, so the two differ only in the
        // checks below.
        EXPECT_EQ(Raises([&] { row.run(0, 0, doc); }), row.outcome == NullIs::Refused);
        // Meant rows are left out because they may change the document: CreateChart with null
        // window and host adds a second chart, which alone would break the count of 1.
        if (row.outcome != NullIs::Meant)
        {
            EXPECT_EQ(host.SavedBytes(), bytes);
            EXPECT_EQ(GetCount(0, doc), 1);
        }
    }
}

// The bounds of a label are checked even when labels are hidden and the text would have no effect.
TEST_F(BadArguments, TheLabelOfAPointThatDoesNotExistRaisesWhetherLabelsShowOrNot)
{
    host.AddChart(); // three series of four points
    for (const int choice : {kLabelChoiceNone, kLabelChoiceValue})
    {
        ShowDataSign(choice, 0, 0, doc);
        // Valid series are 0 to 2 and valid points 0 to 3, so the pairs lie one below and one
        // above each range. The pairs name the series first, whereas the exports take the point
        // first.
        for (const auto& [series, point] : {std::pair{0, -1}, {0, 4}, {3, 0}, {-1, 0}})
        {
            SCOPED_TRACE(testing::Message() << choice << ": series " << series << ", point " << point);
            EXPECT_TRUE(Raises([&] { SetDataSign(&g_text, point, series, 0, 0, doc); }));
            EXPECT_TRUE(Raises([&] { GetDataSign(g_buffer, point, series, 0, 0, doc); }));
        }
        // Point 3 of series 2 is the last label there is, and naming it must work with either
        // choice.
        EXPECT_FALSE(Raises([&] { SetDataSign(&g_text, 3, 2, 0, 0, doc); }));
    }
}

// Calls whose answer to a bad argument differs from the tables above. The test adds no chart, so
// sheet 0 exists but is empty.
TEST_F(BadArguments, SomeExportsHaveRulesOfTheirOwn)
{
    double limit = 0;
    // The custom limits take the sheet before the chart. Here sheet 1 does not exist and raises,
    // while chart 5 on sheet 0, two lines below, only gives 0.
    EXPECT_TRUE(Raises([&] { SetCustomYMinMax(1, 2, 3, 1, 0, doc); }));
    EXPECT_TRUE(Raises([&] { GetCustomYMinMax(&limit, &limit, -1, 0, doc); }));
    EXPECT_EQ(SetCustomYMinMax(1, 2, 3, 0, 5, doc), 0);
    // On an empty sheet the top chart raises and the current chart is -1, although both give -1
    // for a sheet that does not exist.
    EXPECT_TRUE(Raises([&] { GetTopChartIndex(0, doc); }));
    EXPECT_EQ(GetCurChart(0, doc), -1);
    EXPECT_TRUE(SetSeriesName(5, &g_text, 0, 0, doc));
    // Creating, loading and copying raise for a bad sheet, but a null document gives a failure
    // value instead, as the last three checks show.
    EXPECT_TRUE(Raises([&] { CreateChart(nullptr, nullptr, -1, doc); }));
    EXPECT_TRUE(Raises([&] { Load(&g_file, -1, doc, FALSE, 7, 4); }));
    EXPECT_TRUE(Raises([&] { CopyChart(3, 0, doc); }));
    EXPECT_FALSE(CopyChart(0, 1, nullptr));
    EXPECT_EQ(CreateChart(nullptr, nullptr, 0, nullptr), -1); // No chart: 0 would be one.
    EXPECT_FALSE(Load(&g_file, 0, nullptr, FALSE, 7, 4));
}

// CreateChart alone gives a chart without data; CreateChartData is what adds it. Until then a
// question about the series raises, saving fails and no point lies in the chart.
TEST_F(BadArguments, AChartWithoutDataRaisesIsNotSavedAndSaysSoWhenDrawn)
{
    CreateChart(nullptr, nullptr, 0, doc);
    EXPECT_TRUE(Raises([&] { GetSeriesCount(0, 0, doc); }));
    EXPECT_TRUE(Raises([&] { SetChartTitle(0, &g_text, 0, doc); }));
    EXPECT_FALSE(Save(&g_file, 0, doc));
    EXPECT_FALSE(IsModified(0, doc));
    EXPECT_FALSE(PtInChart(0, 0, 0, doc));

    // The message box runs a message loop of its own. The chart window is validated and hidden
    // first, so that no paint waiting for it is dispatched while the box is open.
    ValidateRect(host.ChartWindow(), nullptr);
    ShowWindow(host.ChartWindow(), SW_HIDE);
    Canvas canvas(10, 10);
    // DrawChart does not return before the box is closed, so the second function has to read the
    // text and close the box while the call is still running.
    DialogDriver::Run([&] { DrawChart(0, &canvas.Dc(), 0, doc); },
                      [](DialogDriver& box) {
                          wchar_t text[64] = {};
                          // Passing the previous child makes FindWindowExW go on to the next
                          // Static control, and null ends the loop. A control without text, such
                          // as the one for an icon, is skipped so that it does not replace the
                          // message.
                          for (HWND child = nullptr; (child = FindWindowExW(box.Window(), child, L"Static", nullptr));)
                          {
                              if (GetWindowTextLengthW(child) > 0)
                                  GetWindowTextW(child, text, std::size(text));
                          }
                          EXPECT_STREQ(text, L"Please Init Chart firstly!");
                          // Closes the box with its default button; without this the draw would go
                          // on waiting.
                          DialogDriver::PressKey(VK_RETURN);
                      });
}

// With nothing to read cells from, the chart must draw the values given to it directly and survive
// mouse input.
TEST_F(BadArguments, AChartWithoutWindowHostOrCallbacksDrawsItsOwnValues)
{
    CreateChart(nullptr, nullptr, 0, doc);
    CreateChartData(0, 0, 0, 450, 300, 0, doc);
    SetCellCallBacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, doc);
    // Names cells that cannot be read without callbacks. The call must not fail, and asking for
    // another orientation afterwards returns FALSE.
    SetChartDataArea(&g_texts, 0, 0, doc);
    EXPECT_FALSE(SetSeriesOri(FALSE, 0, 0, doc));

    SetChartType(CHART_TYPE_COLUMN, 0, 0, doc);
    SetChartData(0, new CArray<double, double>{1, 2}, 0, 0, 0, doc);
    // The re-read finds no callbacks, and must leave the values 1 and 2 in place for the draw.
    ReGetData(0, 0, doc);
    Canvas canvas(450, 300);
    DrawAllChart(&canvas.Dc(), 0, doc);
    // Counts the pixels in the colour of the columns: over 1000 of the canvas's 135000 means that
    // the given values were drawn.
    EXPECT_GT(canvas.Count(RGB(255, 128, 128)), 1000);
    // One point near the corner and two further inside, so that the presses land on different
    // places of the chart. It must stay active after each round.
    for (const CPoint point : {CPoint(3, 3), CPoint(150, 200), CPoint(420, 150)})
    {
        OnLButtonDown(MK_LBUTTON, point.x, point.y, 0, doc);
        OnLButtonUp(0, point.x, point.y, 0, doc);
        OnRButtonUp(0, point.x, point.y, 0, doc);
        EXPECT_TRUE(IsActive(0, doc));
    }
}
} // namespace
