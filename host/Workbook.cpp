/*
 * Stores a sheet's cells in a map that holds only cells with text. Every change goes through
 * SetText, which derives the number from the text, so the two always agree.
 */
#include "host/Workbook.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace
{
std::optional<double> ParseNumber(std::wstring text)
{
    // wcstod alone would also take words such as "nan" and "0x1F".
    text.erase(text.find_last_not_of(L' ') + 1);
    if (text.empty() || text.find_first_not_of(L" 0123456789+-.eE") != std::wstring::npos)
        return std::nullopt;

    wchar_t* end = nullptr;
    const double number = std::wcstod(text.c_str(), &end);
    // Refuses "1 2", where reading stops early, and "1e999", which becomes infinite.
    if (*end != L'\0' || !std::isfinite(number))
        return std::nullopt;
    return number;
}
} // namespace

CellRange CellRange::Between(CellPos a, CellPos b)
{
    return {{std::min(a.col, b.col), std::min(a.row, b.row)}, {std::max(a.col, b.col), std::max(a.row, b.row)}};
}

const Cell* Sheet::Find(CellPos pos) const
{
    const auto found = m_cells.find(pos);
    return found != m_cells.end() ? &found->second : nullptr;
}

CellRange Sheet::UsedRange() const
{
    CellRange used;
    // The map is sorted by column first, so its last key need not have the lowest row. An empty
    // sheet gives A1 alone.
    for (const auto& [pos, cell] : m_cells)
        used.last = {std::max(used.last.col, pos.col), std::max(used.last.row, pos.row)};
    return used;
}

void Sheet::SetText(CellPos pos, std::wstring_view text)
{
    if (text.empty())
        m_cells.erase(pos);
    else
        m_cells[pos] = {std::wstring(text), ParseNumber(std::wstring(text))};
}

void Sheet::SetNumber(CellPos pos, double number)
{
    wchar_t text[32];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is stored as 0.3.
    std::swprintf(text, std::size(text), L"%.15g", number);
    SetText(pos, text);
}
