// Reference texts such as "B2", "B2:E4" and "Sales!B2:E4", to coordinates and back.
#pragma once

#include "host/Workbook.h"

struct Reference
{
    CellRange range;
    std::optional<int> sheet; ///< Empty when the text names none.
};

/// Reads a cell or a range. Letter case and '$' signs do not matter, and the sheet's name may be repeated after the
/// ':', because the component makes a range by joining the texts of two cells.
std::optional<Reference> ParseReference(std::wstring_view text, const Workbook& book);

/// "A" to "Z", "AA" and so on.
std::wstring ColumnName(int col);
std::wstring CellText(CellPos pos, const Sheet& sheet);
std::wstring RangeText(const CellRange& range, const Sheet& sheet);
