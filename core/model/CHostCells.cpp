/*
 * Translates between reference texts, cell ranges and cell contents by calling back into the host.
 * One process-wide set of callbacks serves all objects, while each object keeps its own window,
 * sheet and cell-kind callback. Parse turns a text into an ordered, size-checked range, and the
 * line readers walk such a range through Ask or Kind. Until SetCallbacks has run, the shared
 * callbacks are null, so parsing yields nothing, cells read as empty and writes do nothing.
 */
#include "core/model/CHostCells.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{
/// Far beyond any sheet, and small enough that counting on from a cell cannot overflow.
constexpr int kMaxCellCoordinate = 1'000'000'000;

HostCallbacks g_callbacks;

std::optional<CellRange> AskHostToParse(const CString& reference, CWnd* host)
{
    // The sheet starts as CELL_NO_SHEET, so that Parse can tell when the host named none and put
    // in the chart's own.
    CellRange range{.sheet = CELL_NO_SHEET};
    if (g_callbacks.ParseRangeRef &&
        g_callbacks.ParseRangeRef(reference, &range.col1, &range.row1, &range.col2, &range.row2, &range.sheet, host))
        return range;

    // A fresh record is used because the failed range attempt may already have written into the
    // first.
    CellAddress cell{.sheet = CELL_NO_SHEET};
    if (g_callbacks.ParseCellRef && g_callbacks.ParseCellRef(reference, &cell.col, &cell.row, &cell.sheet, host))
        return CellRange{cell.col, cell.row, cell.col, cell.row, cell.sheet};
    return std::nullopt;
}

CellRange WithOrderedCorners(const CellRange& range)
{
    const auto [left, right] = std::minmax(range.col1, range.col2);
    const auto [top, bottom] = std::minmax(range.row1, range.row2);
    return {left, top, right, bottom, range.sheet};
}

bool HasSaneSize(const CellRange& range)
{
    // The limits come first because they keep Columns() and Rows() within an int, at most
    // 2,000,000,001 each. The product is taken in 64 bits, as 100,000 by 100,000 cells would
    // overflow 32. Each limit is tested against one corner only, so the corners must be in order
    // already.
    return std::min(range.col1, range.row1) >= -kMaxCellCoordinate &&
           std::max(range.col2, range.row2) <= kMaxCellCoordinate &&
           std::int64_t{range.Columns()} * range.Rows() <= CHostCells::kMaxCells;
}

template <class Callback, class... Coordinates>
CString AskHostForText(Callback callback, CWnd* host, Coordinates... coordinates)
{
    std::array<wchar_t, CELL_REF_CAPACITY> text{};
    if (callback)
        callback(coordinates..., text.data(), host);
    // A callback that fills the whole buffer may leave no terminator, and the CString would then
    // read past the array.
    text.back() = L'\0';
    return text.data();
}
} // namespace

CString CellContent::AsName() const
{
    if (type == CELL_NUMBER)
        return FormatText(L"%g", number);
    return type == CELL_TEXT ? text : CString();
}

void CHostCells::SetCallbacks(const HostCallbacks& callbacks)
{
    g_callbacks = callbacks;
}

CHostCells::CHostCells(CWnd* host, int ownSheet, GetCellKindProc getCellKind)
    : m_pHost(host), m_nOwnSheet(ownSheet), m_pfnGetCellKind(getCellKind)
{
}

std::optional<CellRange> CHostCells::Parse(const CString& reference) const
{
    const auto parsed = reference.IsEmpty() ? std::nullopt : AskHostToParse(reference, m_pHost);
    if (!parsed)
        return std::nullopt;

    CellRange range = WithOrderedCorners(*parsed);
    if (range.sheet == CELL_NO_SHEET)
        range.sheet = m_nOwnSheet;
    return HasSaneSize(range) ? std::optional(range) : std::nullopt;
}

CString CHostCells::CellText(const CellAddress& cell) const
{
    return AskHostForText(g_callbacks.GetCellRefText, m_pHost, cell.col, cell.row, cell.sheet);
}

CString CHostCells::RangeText(const CellRange& range) const
{
    return AskHostForText(g_callbacks.GetRangeRefText, m_pHost, range.col1, range.row1, range.col2, range.row2,
                          range.sheet);
}

CellContent CHostCells::Read(const CellAddress& cell) const
{
    CellContent content;
    LPCWSTR text = nullptr;
    content.type = Ask(cell, content.number, text);
    content.text = text;
    return content;
}

CValueArray CHostCells::ReadNumbers(const CellRange& line) const
{
    CValueArray numbers;
    numbers.SetSize(line.CellCount());
    LPCWSTR text = nullptr;
    for (int n = 0; n < numbers.GetSize(); ++n)
        Ask(line.Cell(n), numbers[n], text);
    return numbers;
}

std::optional<CString> CHostCells::ReadName(const CellRange& line) const
{
    // With the cells "2019", "Sales" and an empty one, the search from the end gives "Sales". A
    // filled cell that is neither text nor number also ends it, with an empty name instead of
    // nullopt.
    for (int n = line.CellCount() - 1; n >= 0; --n)
    {
        if (const CellContent content = Read(line.Cell(n)); content.type != CELL_EMPTY)
            return content.AsName();
    }
    return std::nullopt;
}

bool CHostCells::IsRangeEmpty(const CellRange& block) const
{
    for (int col = block.col1; col <= block.col2; ++col)
    {
        for (int row = block.row1; row <= block.row2; ++row)
        {
            if (Read({col, row, block.sheet}).type != CELL_EMPTY)
                return false;
        }
    }
    return true;
}

void CHostCells::Write(const CellRange& line, int n, double value) const
{
    // CellCount() is 0 for a block of several rows and columns, so nothing is written to one.
    if (!g_callbacks.SetCellValue || n < 0 || n >= line.CellCount())
        return;
    const CellAddress cell = line.Cell(n);
    g_callbacks.SetCellValue(cell.col, cell.row, cell.sheet, value, m_pHost);
}

int CHostCells::Kind(const CellAddress& cell) const
{
    return m_pfnGetCellKind ? m_pfnGetCellKind(cell.col, cell.row, cell.sheet, m_pHost) : CELL_EMPTY;
}

int CHostCells::CountPlotted(const CellRange& line) const
{
    int count = 0;
    for (int n = 0; n < line.CellCount(); ++n)
        count += IsPlotted(line.Cell(n)) ? 1 : 0;
    return count;
}

void CHostCells::SaveChartPicture(const CString& path, int chart) const
{
    if (g_callbacks.SaveChartPicture)
        g_callbacks.SaveChartPicture(path, chart, m_nOwnSheet, m_pHost);
}

// Without a callback `number` and `text` stay untouched, so callers set them beforehand.
int CHostCells::Ask(const CellAddress& cell, double& number, LPCWSTR& text) const
{
    return g_callbacks.GetCellValue ? g_callbacks.GetCellValue(cell.col, cell.row, cell.sheet, &number, &text, m_pHost)
                                    : CELL_EMPTY;
}
