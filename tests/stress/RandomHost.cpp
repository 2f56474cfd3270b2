/*
 * Calls the exports of the component with random arguments on the document of a TestHost, and
 * tells the exceptions that such arguments permit from those that are faults. Each group of
 * actions is a list of named closures; Act chooses the group, and Perform chooses the action and
 * the chart, journals them and judges what is thrown. The document and the sheet are references
 * into the TestHost, so replacing either here changes what the host works on. The sheet count is
 * kept here by hand and has to follow each insertion and deletion of a sheet.
 */
#include "tests/stress/RandomHost.h"

#include "classlib/base/CMemFile.h"
#include "core/model/CChartData.h"
#include "tests/stress/Checks.h"
#include "tests/stress/Journal.h"

#include <algorithm>
#include <memory>

namespace
{
// The workbook gets this many sheets, and InsertChartDoc stops adding at the same number, so that
// each sheet of the document has filled cells behind it.
constexpr int kMostSheets = 4;
// A sheet that already has this many charts receives no further copies, or repeated copying would
// pile them up.
constexpr int kMostCharts = 5;
/// Holds whatever the component copies out of the texts that Dice makes.
constexpr int kBufferSize = 1 << 16;
constexpr LANGID kLanguages[] = {1033, 1033, 1033, 2052, 1028, 1031};
} // namespace

RandomHost::RandomHost(TestHost& host, Dice& dice) : m_host(host), m_dice(dice), m_doc(host.doc), m_sheet(host.sheet)
{
    // Very large values bring out the title of the display unit.
    const double scale = dice.Pick({1.0, 1.0, 1.0, 1e-3, 1e10, 1e18});
    // Starts at 1 because the workbook has its first sheet already; this adds Sheet2 to Sheet4.
    for (int sheet = 1; sheet < kMostSheets; ++sheet)
        host.book.AddSheet(L"Sheet" + std::to_wstring(sheet + 1));
    for (int sheet = 0; sheet < kMostSheets; ++sheet)
    {
        for (int line = 2; line <= Dice::kTableSize; ++line)
        {
            host.book.Set(1, line, sheet, (L"Row " + std::to_wstring(line)).c_str());
            host.book.Set(line, 1, sheet, (L"Q" + std::to_wstring(line)).c_str());
            for (int col = 2; col <= Dice::kTableSize; ++col)
                host.book.Set(col, line, sheet, scale * dice.Between(-10, 90));
        }
    }
}

void RandomHost::Act()
{
    const auto anyTime = {&RandomHost::DataActions, &RandomHost::LookActions, &RandomHost::Questions};
    const auto atRest = {&RandomHost::ViewActions, &RandomHost::DocumentActions};
    // The dice are asked only while the host is not forwarding; then about one step in three goes
    // to the view or the document.
    Perform((this->*m_dice.Pick(m_host.IsForwarding() || !m_dice.OneIn(3) ? anyTime : atRest))());
    // Otherwise the next press meets a chart that has changed since it was drawn.
    if (m_dice.OneIn(2))
        InvalidateRect(m_host.ChartWindow(), nullptr, FALSE);
}

// Runs one action from the list. Whether it may raise is decided in two places: here for a chart
// without data, and in the action itself through MayRaiseIf, which can add permission but not take
// it back.
void RandomHost::Perform(const Actions& actions)
{
    const Action& action = m_dice.PickFrom(actions);
    // ChartCount is one past the last index, so a random choice can also name a chart that does
    // not exist.
    const int chart = m_dice.OneIn(3) ? m_dice.Int(0, m_host.ChartCount()) : GetCurChart(m_sheet, m_doc);
    // Journalled before the call, so that a failure inside the export is reported under the right
    // action.
    journal::Step(std::string(action.name) + ", chart " + std::to_string(chart));
    // Set afresh for each action, or permission would leak over from the one before. It is asked
    // before the run because the action may destroy the chart or change the sheet.
    m_mayRaise = !GetDataHandle(chart, m_sheet, m_doc);
    try
    {
        action.run(chart);
        journal::Reached("exports", "returned");
    }
    catch (CException* error)
    {
        // Both must hold: the arguments permitted a raise, and it is the exception for bad
        // arguments. Anything else travels on to the caller.
        if (!m_mayRaise || !dynamic_cast<CInvalidArgException*>(error))
            throw;
        // MFC exceptions caught by pointer belong to the catcher. After a rethrow that is somebody
        // else, so only this path deletes.
        error->Delete();
        journal::Reached("exports", "raised");
    }
}

void RandomHost::AddChart()
{
    journal::Step("add a chart");
    const int chart = m_host.AddEmptyChart();
    SetChartType(m_dice.ChartType(), chart, m_sheet, m_doc);
    m_host.SetCells(chart, m_dice.OneIn(4) ? m_dice.Reference().c_str() : TestHost::kSampleRange, m_dice.OneIn(2));
    for (const auto setTitle : {SetChartTitle, SetSortAxisTitle, SetDataAxisTitle})
    {
        // The CString takes its own copy before the temporary from Text dies at the end of the
        // statement.
        CString text = m_dice.OneIn(6) ? m_dice.Text().c_str() : L"Some title";
        setTitle(chart, &text, m_sheet, m_doc);
    }
    for (const auto show : {ShowChartTitle, ShowXAxisTitle, ShowYAxisTitle, ShowXGrid, ShowYGrid})
        show(!m_dice.OneIn(4), chart, m_sheet, m_doc);
    ShowDataSign(m_dice.Pick({0, 0, 1, 2, 3}), chart, m_sheet, m_doc);
    SetMaxCellArea(0, 0, TestHost::kSize.cx, TestHost::kSize.cy, m_sheet, m_doc);
    m_host.Paint();
    if (chart > 0)
    {
        // The first chart is left where it is. Later ones get a corner of their own and may
        // overlap it: the corner 100, 50 gives a chart that reaches to 500, 330.
        const CRect place(m_dice.PointIn(CRect(0, 0, 400, 320)), CSize(400, 280));
        SetChartRect(chart, &place, m_sheet, m_doc, FALSE);
        m_host.Paint();
    }
}

void RandomHost::Destroy()
{
    // 0 is the document, 1 the sheet, and both 2 and 3 the chart, which therefore goes in half of
    // the calls.
    const int what = m_dice.Below(4);
    journal::Step(what == 0 ? "destroy the document" : what == 1 ? "destroy the sheet" : "destroy the top chart");
    if (what == 0)
    {
        // The host lets go first, as the windows that close send it messages.
        DestroyChartDoc(std::exchange(m_doc, CreateChartDoc()));
        // Inserts no sheet but passes the count, so that the new document stands for as many
        // sheets as the old one and m_sheet remains a valid index.
        InsertChartDoc(0, 0, m_sheetCount, m_doc);
    }
    else if (what == 1)
    {
        // The export is given the count from before the deletion, so m_sheetCount is lowered only
        // afterwards.
        DeleteChartDoc(m_sheet, 1, m_sheetCount, m_doc);
        m_sheetCount = std::max(1, m_sheetCount - 1);
        // The old index may now lie past the end. With sheet 2 of three deleted, the count is 2
        // and the new sheet is 0 or 1.
        m_sheet = m_dice.Below(m_sheetCount);
    }
    else
    {
        DestroyChart(GetCurChart(m_sheet, m_doc), m_sheet, m_doc);
    }
    m_host.Paint();
}

RandomHost::Actions RandomHost::DataActions()
{
    // Listed three times below, which triples its chance when Perform picks from the list.
    const auto editAndReload = [this](int chart) {
        EditCell();
        ReGetData(chart, m_sheet, m_doc);
    };
    return {
        {"edit a cell", [this](int) { EditCell(); }},
        {"edit a cell, ReGetData", editAndReload},
        {"edit a cell, ReGetData", editAndReload},
        {"edit a cell, ReGetData", editAndReload},
        {"read another block",
         [this](int chart) { m_host.SetCells(chart, m_dice.Reference().c_str(), m_dice.OneIn(2)); }},
        {"SetChartData", [this](int chart) { AddValues(chart); }},
        {"DeleteAllSeries", [this](int chart) { DeleteAllSeries(chart, m_sheet, m_doc); }},
        {"SetSeriesNum, SetSeriesUnit",
         [this](int chart) {
             m_dice.Pick({SetSeriesNum, SetSeriesUnit})(chart, m_dice.Int(0, 9), m_sheet, m_doc);
         }},
        {"SetSeriesOri",
         [this](int chart) {
             const CChartData* data = GetDataHandle(chart, m_sheet, m_doc);
             // Perform has already allowed for missing data, so only data without ranges is added
             // here. Such a call has to come before the export, as the flag is read as soon as
             // something is thrown.
             MayRaiseIf(data && data->m_arrRanges.IsEmpty());
             SetSeriesOri(m_dice.Int(0, 1), chart, m_sheet, m_doc);
         }},
        {"SetChartDataArea",
         [this](int chart) {
             CStringArray ranges{m_dice.Reference().c_str()};
             SetChartDataArea(&ranges, chart, m_sheet, m_doc);
         }},
        {"SetSeriesName",
         [this](int chart) {
             CString name = m_dice.Text().c_str();
             SetSeriesName(chart, &name, m_dice.Int(0, 3), m_sheet, m_doc);
         }},
        {"SetXSign",
         [this](int chart) {
             CStringArray labels;
             for (int count = m_dice.Below(9); count > 0; --count)
                 labels.Add(m_dice.Text().c_str());
             CString range = m_dice.Reference().c_str();
             SetXSign(chart, &labels, &range, m_sheet, m_doc);
         }},
        {"SetCustomYMinMax",
         [this](int chart) {
             // The two limits are drawn independently, so they may be equal or the wrong way
             // round.
             SetCustomYMinMax(m_dice.Number(), m_dice.Number(), m_dice.Int(0, 3), m_sheet, chart, m_doc);
         }},
        {"SetChartType", [this](int chart) { SetChartType(m_dice.ChartType(), chart, m_sheet, m_doc); }},
        {"SetDrawMode", [this](int chart) { SetDrawMode(chart, m_dice.ChartType(), m_sheet, m_doc); }},
        {"AdjustDataPageLabel",
         [this](int) {
             // One name belongs to another sheet, one to no sheet of the workbook, and one is
             // empty.
             AdjustDataPageLabel(L"Sheet2", m_dice.Pick({L"Sheet3", L"Gone", L""}), m_doc);
         }},
    };
}

RandomHost::Actions RandomHost::LookActions()
{
    return {
        {"show or hide a part",
         [this](int chart) {
             const auto show = m_dice.Pick({ShowChartTitle, ShowXAxisTitle, ShowYAxisTitle, ShowXAxis, ShowYAxis,
                                            ShowXGrid, ShowYGrid, ShowLegend});
             show(m_dice.Int(0, 1), chart, m_sheet, m_doc);
         }},
        {"show data labels",
         [this](int chart) {
             m_dice.Pick({ShowDataSign, SetDisplayDataSign})(m_dice.Int(0, 3), chart, m_sheet, m_doc);
         }},
        {"set a title",
         [this](int chart) {
             CString text = m_dice.Text().c_str();
             m_dice.Pick({SetChartTitle, SetSortAxisTitle, SetDataAxisTitle})(chart, &text, m_sheet, m_doc);
         }},
        {"SetDataSign",
         [this](int chart) {
             CString text = m_dice.Text().c_str();
             // AnyPoint also sets the permission to raise, so its result has to go into the very
             // next export that takes a point.
             const auto [series, point] = AnyPoint(chart);
             SetDataSign(&text, point, series, chart, m_sheet, m_doc);
         }},
        {"set a colour",
         [this](int chart) {
             const auto set = m_dice.Pick({SetChartElementFontColor, SetChartBorderColor, SetChartBkColor});
             set(m_dice.Int(0, 0xFFFFFF), AnyElement(), chart, m_sheet, m_doc);
         }},
        {"SetFontColor", [this](int chart) { SetFontColor(chart, m_dice.Int(0, 0xFFFFFF), m_sheet, m_doc); }},
        {"SetChartFont", [this](int chart) { SetChartFont(chart, AnyFont(), m_sheet, m_doc); }},
        {"SetChartElementFont",
         [this](int chart) {
             SetChartElementFont(m_dice.Text().c_str(), m_dice.Int(-30, 30), AnyElement(), chart, m_sheet, m_doc);
         }},
        {"SetChartElementFontStyle",
         [this](int chart) {
             SetChartElementFontStyle(m_dice.Int(-1, 1), m_dice.Int(-1, 1), m_dice.Int(-1, FW_HEAVY), m_dice.Int(-1, 1),
                                      AnyElement(), chart, m_sheet, m_doc);
         }},
    };
}

RandomHost::Actions RandomHost::Questions()
{
    return {
        {"ask for texts",
         [this](int chart) {
             // These exports are told no length, so the buffer has to be larger than any text that
             // the dice can have put into the chart.
             std::wstring text(kBufferSize, L'\0');
             for (const auto get : {GetChartTitle, GetSortAxisTitle, GetDataAxisTitle, GetXSign})
                 get(chart, text.data(), m_sheet, m_doc);
             for (const auto get : {GetChartDataArea, GetChartSeriesNameArea})
                 get(text.data(), chart, m_sheet, m_doc);
             GetSeriesName(chart, text.data(), m_dice.Int(0, 3), m_sheet, m_doc);
             const auto [series, point] = AnyPoint(chart);
             GetDataSign(text.data(), point, series, chart, m_sheet, m_doc);
         }},
        {"ask for looks",
         [this](int chart) {
             COLORREF color = 0;
             LOGFONTW font;
             CString face;
             int number = 0;
             // The answers are thrown away, here and in the other questions; what is tried is that
             // asking does no harm. That is why one variable can serve several outputs.
             for (const auto get : {GetChartElementFontColor, GetChartBorderColor, GetChartBkColor})
                 get(&color, AnyElement(), chart, m_sheet, m_doc);
             GetFontColor(chart, &color, m_sheet, m_doc);
             GetChartFont(chart, &font, m_sheet, m_doc);
             GetChartElementFont(&face, &number, AnyElement(), chart, m_sheet, m_doc);
             GetChartElementFontStyle(&number, &number, &number, &number, AnyElement(), chart, m_sheet, m_doc);
         }},
        {"ask about any sheet",
         [this](int chart) {
             // The upper bound is one past the last sheet, so the exports are also asked about a
             // sheet that does not exist.
             const int sheet = m_dice.Int(0, m_sheetCount);
             int number = 0;
             double limit = 0;
             for (const auto get : {GetCount, GetCurChart, IsActive, IsModified})
                 get(sheet, m_doc);
             PtInChart(m_dice.ExtremeInt(), m_dice.ExtremeInt(), sheet, m_doc);
             GetPointSeries(0, m_dice.ExtremeInt(), m_dice.ExtremeInt(), sheet, m_doc, &number, &number, &number);
             // Perform looked for the chart on the current sheet, but this is another one. Placed
             // after the calls above, so that a raise from them is still judged without this
             // permission.
             MayRaiseIf(!GetDataHandle(chart, sheet, m_doc));
             for (const auto get : {IsMaximize, GetSeriesCount, GetSeriesOri})
                 get(chart, sheet, m_doc);
             GetChartType(chart, sheet, m_doc);
             GetTopChartIndex(sheet, m_doc);
             GetCustomYMinMax(&limit, &limit, sheet, chart, m_doc);
         }},
    };
}

RandomHost::Actions RandomHost::ViewActions()
{
    return {
        {"RefreshChart", [this](int chart) { RefreshChart(chart, m_sheet, m_doc); }},
        {"EraseTrackerHandle", [this](int) { EraseTrackerHandle(m_sheet, m_doc); }},
        {"SetDCOrg", [this](int) { SetDCOrg(m_dice.Int(0, 100), m_dice.Int(0, 100), m_sheet, m_doc); }},
        {"Localize", [this](int) { Localize(m_dice.PickFrom(kLanguages)); }},
        {"SetChartRect",
         [this](int chart) {
             const CRect rect = AnyRect();
             SetChartRect(chart, &rect, m_sheet, m_doc, m_dice.OneIn(4));
         }},
        {"SetMaxCellArea",
         [this](int) {
             const CRect area = AnyRect();
             SetMaxCellArea(area.left, area.top, area.right, area.bottom, m_sheet, m_doc);
         }},
        {"restack",
         [this](int position) {
             m_dice.Pick({SetTopLevel, SetBottomLevel})(position, m_sheet, m_doc);
         }},
        {"print",
         [this](int chart) {
             Canvas page(TestHost::kSize.cx, TestHost::kSize.cy);
             // Read before the chart is moved onto the page, since SetChartRect overwrites it. The
             // place is put back before the preview ends, so that later steps find the chart where
             // it was.
             const CRect place = m_host.ChartRect(chart);
             const CRect onPage = AnyRect();
             SetPreviewMode(TRUE, m_sheet, m_doc);
             SetChartRect(chart, &onPage, m_sheet, m_doc, FALSE);
             DrawChart(chart, &page.Dc(), m_sheet, m_doc);
             SetChartRect(chart, &place, m_sheet, m_doc, FALSE);
             SetPreviewMode(FALSE, m_sheet, m_doc);
         }},
        {"forward a stray message",
         [this](int) {
             const auto forward = m_dice.Pick({OnRButtonDown, OnLButtonUp, OnLButtonDblClk, OnMouseMove});
             forward(m_dice.Pick({0, MK_RBUTTON, -1}), m_dice.Int(0, 700), m_dice.Int(0, 500), m_sheet, m_doc);
             // A message of zeros, with no window and no meaning.
             MSG message{};
             PreTranslateMessage(&message, m_sheet, m_doc);
         }},
    };
}

RandomHost::Actions RandomHost::DocumentActions()
{
    return {
        {"ChartGuide", [this](int) { ChartGuide(m_sheet, m_doc); }},
        {"save", [this](int) { CheckSaving(m_host); }},
        {"save and reopen", [this](int) { Reopen(); }},
        {"SetDataHandle", [this](int chart) { SwapData(chart); }},
        {"CreateChart", [this](int) { UseChartWithoutData(); }},
        {"DestroyChart", [this](int chart) { DestroyChart(chart, m_sheet, m_doc); }},
        {"show another sheet", [this](int) { m_sheet = m_dice.Below(m_sheetCount); }},
        {"SetParentWnd, SetCtrl",
         [this](int chart) {
             // Half of the calls take the window away, and the next line does the same with the
             // host object, independently.
             SetParentWnd(chart, m_dice.OneIn(2) ? CWnd::Lookup(m_host.ChartWindow()) : nullptr, m_sheet, m_doc);
             SetCtrl(chart, m_dice.OneIn(2) ? m_host.HostObject() : nullptr, m_sheet, m_doc);
         }},
        {"InsertChartDoc",
         [this](int) {
             const int index = m_dice.Int(0, m_sheetCount);
             // At the limit the export is still called, but with nothing to insert.
             const int count = m_sheetCount < kMostSheets ? 1 : 0;
             // An index equal to the count is allowed, as it appends.
             MayRaiseIf(index < 0 || index > m_sheetCount);
             // The counts change only after the call, so a raise leaves them as they were.
             InsertChartDoc(index, count, m_sheetCount, m_doc);
             m_sheetCount += count;
             // Sheets at or behind the insertion move up by one. With sheet 2 current, an
             // insertion at 1 makes it 3, and one at 3 leaves it at 2.
             m_sheet += index <= m_sheet ? count : 0;
         }},
        {"CopyChart",
         [this](int) {
             const int source = m_dice.Int(0, m_sheetCount - 1);
             const int destination = m_dice.Below(m_sheetCount);
             MayRaiseIf(source < 0 || source >= m_sheetCount);
             if (GetCount(destination, m_doc) < kMostCharts)
                 CopyChart(source, destination, m_doc);
         }},
    };
}

void RandomHost::EditCell()
{
    // Named, so that the characters outlive the list of values that points to them.
    const std::wstring text = m_dice.Text();
    const auto value = m_dice.Pick<FakeWorkbook::Value>({m_dice.Number(), m_dice.ExtremeNumber(), 0, text.c_str(), {}});
    // The ranges start at 1, so labels are overwritten as well as numbers: a category or series
    // name can become a number, and a number a text.
    m_host.book.Set(m_dice.Between(1, 5), m_dice.Between(1, 4), m_sheet, value);
}

// Hands a new array to the chart, and works out from the number of series who owns it afterwards.
void RandomHost::AddValues(int chart)
{
    // Owned here at first, so that it is freed if the export raises or does not keep it.
    auto values = std::make_unique<CArray<double, double>>();
    for (int count = m_dice.Pick({0, 1, 2, 4, 9, 60}); count > 0; --count)
        values->Add(m_dice.Number());
    const int series = m_dice.Int(0, 5);
    MayRaiseIf(series < 0);
    const CChartData* data = GetDataHandle(chart, m_sheet, m_doc);
    const int before = data ? data->m_arrValues.GetSize() : 0;
    SetChartData(chart, values.get(), series, 0, m_sheet, m_doc);
    // A series more means that the chart has kept the array, and freeing it here would free it
    // twice. With 3 series before and 4 after it is released; with 3 and 3 it is freed on return.
    if (data && data->m_arrValues.GetSize() > before)
        std::ignore = values.release();
}

void RandomHost::SwapData(int chart)
{
    const int other = m_dice.Below(m_host.ChartCount());
    // Both handles are read before either is set. Between the two calls both charts refer to the
    // same data, and the second call gives each its own again.
    CChartData* data = GetDataHandle(chart, m_sheet, m_doc);
    CChartData* otherData = GetDataHandle(other, m_sheet, m_doc);
    SetDataHandle(chart, otherData, m_sheet, m_doc);
    SetDataHandle(other, data, m_sheet, m_doc);
}

void RandomHost::Reopen()
{
    // The bytes have to be taken first, as the loop below destroys the charts they are made from.
    CMemFile file(m_host.SavedBytes());
    // The remaining charts move down, so index 0 is the next one each time.
    while (m_host.ChartCount() > 0)
        DestroyChart(0, m_sheet, m_doc);
    Load(&file, m_sheet, m_doc, FALSE, kFileMajor, kFileMinor);
    // Load is given neither window nor host object, so the charts have to be bound before they are
    // used.
    m_host.BindCharts();
}

/// The chart goes before the next paint, which would bring up a message box for ever.
void RandomHost::UseChartWithoutData()
{
    const int chart = CreateChart(m_host.ChartWindow(), m_host.HostObject(), m_sheet, m_doc);
    // This runs inside another Perform and replaces its m_mayRaise, so the outer one judges by the
    // flag of the inner action. The inner one also chooses its own chart, which need not be the
    // new one.
    Perform(m_dice.OneIn(2) ? DataActions() : LookActions());
    DestroyChart(chart, m_sheet, m_doc);
}

LOGFONTW RandomHost::AnyFont()
{
    LOGFONTW font{};
    font.lfHeight = m_dice.Int(-30, 30);
    font.lfWidth = m_dice.Int(0, 0);
    font.lfEscapement = m_dice.Int(0, 0);
    font.lfWeight = m_dice.Int(0, FW_HEAVY);
    // copy writes no terminator. For a shorter text the zeros of the font supply it; a longer one
    // is cut at the size of the field.
    m_dice.Text().copy(font.lfFaceName, LF_FACESIZE);
    return font;
}

CRect RandomHost::AnyRect()
{
    const CPoint corner = m_dice.PointIn(CRect(-50, -50, 400, 300));
    CRect rect(corner, CSize(m_dice.Pick({36, 60, 300, 500}), m_dice.Pick({24, 50, 200, 400})));
    // About three rectangles in four stay ordinary. The others get one or more edges replaced, so
    // right may lie left of left.
    while (m_dice.OneIn(4))
        *m_dice.Pick({&rect.left, &rect.top, &rect.right, &rect.bottom}) = m_dice.ExtremeInt();
    return rect;
}

std::pair<int, int> RandomHost::AnyPoint(int chart)
{
    const int series = m_dice.Int(0, 3);
    const int point = m_dice.Int(0, 4);
    const CChartData* data = GetDataHandle(chart, m_sheet, m_doc);
    // The order matters: the series is looked up only once the data exists and the index is valid.
    // A bad pair is still returned, with permission to raise.
    MayRaiseIf(!data || !data->m_arrValues.IsValidIndex(series) || !data->m_arrValues[series]->IsValidIndex(point));
    // Series first, whereas the exports for data labels take the point first.
    return {series, point};
}
