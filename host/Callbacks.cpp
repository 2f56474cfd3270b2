#include "host/Callbacks.h"

#include "host/CChartHost.h"
#include "host/HostError.h"
#include "host/Picture.h"
#include "host/References.h"

namespace
{
constexpr int kPlotted = 0;
constexpr int kGap = 1;

CChartHost& HostOf(CWnd* host)
{
    return *static_cast<CChartHost*>(host);
}

const Sheet& SheetOf(CWnd* host, int sheet)
{
    return HostOf(host).Book().at(sheet);
}

void CopyReference(const std::wstring& text, LPWSTR out)
{
    out[text.copy(out, CELL_REF_CAPACITY - 1)] = L'\0';
}
} // namespace

int Callbacks::GetCellKind(int col, int row, int sheet, CWnd* host)
{
    // A chart that was loaded without its cells shows the values it was saved with.
    if (SheetOf(host, sheet).Cells().empty())
        return kPlotted;
    const Cell* cell = SheetOf(host, sheet).Find({col, row});
    return cell && cell->number ? kPlotted : kGap;
}

BOOL Callbacks::ParseCellRef(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* host)
{
    CellPos last;
    return ParseRangeRef(ref, col, row, &last.col, &last.row, sheet, host) && last == CellPos{*col, *row};
}

void Callbacks::GetCellRefText(int col, int row, int sheet, LPWSTR out, CWnd* host)
{
    CopyReference(CellText({col, row}, SheetOf(host, sheet)), out);
}

BOOL Callbacks::ParseRangeRef(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet, CWnd* host)
{
    const std::optional<Reference> reference = ParseReference(ref, HostOf(host).Book());
    if (!reference)
        return FALSE;
    *col1 = reference->range.first.col;
    *row1 = reference->range.first.row;
    *col2 = reference->range.last.col;
    *row2 = reference->range.last.row;
    *sheet = reference->sheet.value_or(CELL_NO_SHEET);
    return TRUE;
}

void Callbacks::GetRangeRefText(int col1, int row1, int col2, int row2, int sheet, LPWSTR out, CWnd* host)
{
    CopyReference(RangeText({{col1, row1}, {col2, row2}}, SheetOf(host, sheet)), out);
}

int Callbacks::GetCellValue(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host)
{
    const Cell* cell = SheetOf(host, sheet).Find({col, row});
    *value = cell ? cell->number.value_or(0) : 0;
    *text = cell ? cell->text.c_str() : nullptr;
    if (!cell)
        return CELL_EMPTY;
    return cell->number ? CELL_NUMBER : CELL_TEXT;
}

void Callbacks::SetCellValue(int col, int row, int sheet, double value, CWnd* host)
{
    HostOf(host).SetCellNumber(sheet, {col, row}, value);
}

void Callbacks::SaveChartPicture(LPCWSTR path, int chart, int sheet, CWnd* host)
{
    CSheetChartArray* doc = HostOf(host).Doc();
    CRect rect;
    GetChartRect(chart, &rect, sheet, doc);
    EraseTrackerHandle(sheet, doc);
    ReportErrors(*host, [&] { SavePicture(path, rect, [&](CDC& dc) { DrawChart(chart, &dc, sheet, doc); }); });
}
