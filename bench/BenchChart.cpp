/*
 * Builds a chart document whose cells are computed by callbacks instead of being stored. The
 * constructor makes the window, the chart and its data, hands over the callbacks, then sets the
 * type, data area, title and rectangle. ParseCell and ParseRange read the same notation that
 * CellText and RangeText write.
 */
#include "bench/BenchChart.h"

#include <cwchar>

namespace
{

constexpr int kReferenceLength = 256;

int KindOf(int col, int row, int /*sheet*/, CWnd* /*host*/)
{
    if (col == 0 && row == 0)
        return CELL_EMPTY;
    return col == 0 || row == 0 ? CELL_TEXT : CELL_NUMBER;
}

// Numbers run from 10 to 94, which keeps them positive as BarePainter needs: column 2, row 1 gives
// 10 + 97 % 85 = 22. The text points into one static string, so it holds only until the next text
// cell is read.
int ValueOf(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host)
{
    static std::wstring heading;
    const int kind = KindOf(col, row, sheet, host);
    *value = kind == CELL_NUMBER ? 10 + (col * 37 + row * 23) % 85 : 0;
    *text = nullptr;
    if (kind == CELL_TEXT)
    {
        heading = col == 0 ? L"Region " + std::to_wstring(row) : std::to_wstring(col);
        *text = heading.c_str();
    }
    return kind;
}

// A cell is written "column,row".

BOOL ParseCell(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* /*host*/)
{
    wchar_t* comma = nullptr;
    *col = std::wcstol(ref, &comma, 10);
    if (*comma != L',')
        return FALSE;
    *row = std::wcstol(comma + 1, nullptr, 10);
    *sheet = -1;
    return TRUE;
}

// ParseCell stops reading the row at the colon, so the whole reference can be passed for the first
// cell.
BOOL ParseRange(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet, CWnd* host)
{
    const wchar_t* colon = std::wcschr(ref, L':');
    return colon && ParseCell(ref, col1, row1, sheet, host) && ParseCell(colon + 1, col2, row2, sheet, host);
}

void CellText(int col, int row, int /*sheet*/, LPWSTR out, CWnd* /*host*/)
{
    std::swprintf(out, kReferenceLength, L"%d,%d", col, row);
}

void RangeText(int col1, int row1, int col2, int row2, int /*sheet*/, LPWSTR out, CWnd* /*host*/)
{
    std::swprintf(out, kReferenceLength, L"%d,%d:%d,%d", col1, row1, col2, row2);
}

} // namespace

BenchChart::BenchChart(DWORD type, int seriesCount, int pointCount)
{
    // Larger than the chart, which then gets its default size.
    m_window.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 2 * kSize.cx, 2 * kSize.cy), nullptr, 0);
    const int chart = CreateChart(m_window.m_hWnd, &m_window, 0, m_doc);
    CreateChartData(chart, 0, 0, kSize.cx, kSize.cy, 0, m_doc);
    SetCellCallBacks(KindOf, ParseCell, CellText, ParseRange, RangeText, ValueOf, nullptr, nullptr, 0, m_doc);
    SetChartType(type, chart, 0, m_doc);

    CStringArray ranges;
    // Row 0 and column 0 hold the headings, so 12 points and 3 series give "0,0:12,3".
    ranges.Add(FormatText(L"0,0:%d,%d", pointCount, seriesCount));
    SetChartDataArea(&ranges, chart, 0, m_doc);
    SetSeriesOri(FALSE, chart, 0, m_doc);

    CString title(L"Sales by month");
    SetChartTitle(chart, &title, 0, m_doc);
    CRect rect(CPoint(), kSize);
    SetChartRect(chart, rect, 0, m_doc, FALSE);
    EraseTrackerHandle(0, m_doc);
}

BenchChart::~BenchChart()
{
    DestroyChartDoc(m_doc);
}
