#include "host/CChartHost.h"

#include "classlib/base/CMemFile.h"
#include "host/Callbacks.h"
#include "host/HostError.h"
#include "host/References.h"

void CChartHost::CreateHidden()
{
    if (!CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0))
        throw HostError(L"cannot create a window");
}

void CChartHost::SetBook(Workbook book)
{
    m_doc.reset(CreateChartDoc());
    m_book = std::move(book);
    InsertChartDoc(0, 0, static_cast<int>(m_book.size()), Doc());
}

void CChartHost::SetCellText(int sheet, CellPos pos, std::wstring_view text)
{
    m_book.at(sheet).SetText(pos, text);
    OnCellsChanged();
}

void CChartHost::SetCellNumber(int sheet, CellPos pos, double number)
{
    m_book.at(sheet).SetNumber(pos, number);
    OnCellsChanged();
}

void CChartHost::OnCellsChanged()
{
    // A chart may show the cells of any sheet. Marking one chart of a sheet has all of them read their cells again.
    for (int sheet = 0; sheet < std::ssize(m_book); ++sheet)
    {
        if (GetCount(sheet, Doc()) > 0)
            ReGetData(0, sheet, Doc());
    }
    ChartWindow().Invalidate(false);
}

int CChartHost::AddChart(int sheet, const CellRange& range, const ChartStyle& style)
{
    const int chart = CreateChart(ChartWindow().GetSafeHwnd(), this, sheet, Doc());
    // The area counts only in a hidden window. Just larger than the chart, it puts the chart at (0, 0).
    CreateChartData(chart, -1, -1, kDefaultChartSize.cx + 1, kDefaultChartSize.cy + 1, sheet, Doc());
    HandOverCallbacks(sheet);
    SetChartType(style.type, chart, sheet, Doc());

    CStringArray ranges;
    ranges.Add(RangeText(range, m_book.at(sheet)));
    SetChartDataArea(&ranges, chart, sheet, Doc());
    SetSeriesOri(style.seriesInColumns, chart, sheet, Doc());
    if (style.labels != Labels::None)
        ShowDataSign(static_cast<int>(style.labels), chart, sheet, Doc());
    return chart;
}

void CChartHost::SetTitles(int sheet, int chart, CString title, CString categoryTitle, CString valueTitle)
{
    SetChartTitle(chart, &title, sheet, Doc());
    SetSortAxisTitle(chart, &categoryTitle, sheet, Doc());
    SetDataAxisTitle(chart, &valueTitle, sheet, Doc());
    ShowChartTitle(TRUE, chart, sheet, Doc());
}

std::string CChartHost::SaveCharts(int sheet) const
{
    CMemFile file;
    if (!Save(&file, sheet, Doc()))
        throw HostError(L"the charts cannot be saved");
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

bool CChartHost::LoadCharts(int sheet, std::string_view bytes, const RecordFormat& format)
{
    CMemFile file({bytes.begin(), bytes.end()});
    const bool loaded = Load(&file, sheet, Doc(), format.legacy, format.versionMajor, format.versionMinor);
    SubclassWnd(ChartWindow().GetSafeHwnd(), this, sheet, Doc());
    HandOverCallbacks(sheet);
    return loaded;
}

// The first callback reaches only the charts that the sheet has now, so this follows every new chart.
void CChartHost::HandOverCallbacks(int sheet)
{
    using namespace Callbacks;
    SetCellCallBacks(GetCellKind, ParseCellRef, GetCellRefText, ParseRangeRef, GetRangeRefText, GetCellValue,
                     SetCellValue, SaveChartPicture, sheet, Doc());
}
