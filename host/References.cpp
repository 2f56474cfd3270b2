/*
 * Converts between reference texts and cell coordinates. ParseReference splits a text at the ':'
 * and has ParseCell read each side, which looks up the sheet and takes the column and row off the
 * front. Texts count from 1 and CellPos from 0, so ParseCell subtracts 1, and PosText and
 * ColumnName put it back.
 */
#include "host/References.h"

#include <algorithm>
#include <cwctype>

namespace
{
constexpr int kLetterCount = 26;

std::optional<int> FindSheet(std::wstring_view name, const Workbook& book)
{
    for (size_t i = 0; i < book.size(); ++i)
    {
        if (std::ranges::equal(book[i].Name(), name, {}, std::towupper, std::towupper))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

/// Takes a number from 1 to `limit` off the front of `text`, written in `base` with the digits from `first`, which is
/// worth `firstValue`. Gives 0 if there is none.
int TakeNumber(std::wstring_view& text, wchar_t first, int firstValue, int base, int limit)
{
    if (text.starts_with(L'$'))
        text.remove_prefix(1);
    int number = 0;
    for (; !text.empty(); text.remove_prefix(1))
    {
        const int digit = std::towupper(text.front()) - first;
        if (digit < 0 || digit >= base)
            break;
        // Letters have no zero, so A is worth 1: "AA" gives 1, then 1 * 26 + 1 = 27. For row
        // digits `firstValue` is 0, which makes this plain decimal.
        number = number * base + digit + firstValue;
        // Testing at each step also keeps a long run of digits from overflowing.
        if (number > limit)
            return 0;
    }
    return number;
}

std::optional<Reference> ParseCell(std::wstring_view text, const Workbook& book)
{
    std::optional<int> sheet;
    // The last '!' is the mark, so a sheet's name may itself contain one.
    if (const size_t mark = text.rfind(L'!'); mark != std::wstring_view::npos)
    {
        sheet = FindSheet(text.substr(0, mark), book);
        if (!sheet)
            return std::nullopt;
        text.remove_prefix(mark + 1);
    }

    const int col = TakeNumber(text, L'A', 1, kLetterCount, kColumnCount);
    const int row = TakeNumber(text, L'0', 0, 10, kRowCount);
    // Text left over after the row, as in "B2x", makes the whole reference invalid.
    if (col == 0 || row == 0 || !text.empty())
        return std::nullopt;
    const CellPos pos{col - 1, row - 1};
    return Reference{{pos, pos}, sheet};
}

std::wstring PosText(CellPos pos)
{
    return ColumnName(pos.col) + std::to_wstring(pos.row + 1);
}
} // namespace

std::optional<Reference> ParseReference(std::wstring_view text, const Workbook& book)
{
    const size_t colon = text.find(L':');
    const std::optional<Reference> from = ParseCell(text.substr(0, colon), book);
    if (!from || colon == std::wstring_view::npos)
        return from;

    const std::optional<Reference> to = ParseCell(text.substr(colon + 1), book);
    // A sheet on the second cell must repeat the first one's: "B2:Sales!E4" is refused, because
    // its first cell names none.
    if (!to || (to->sheet && to->sheet != from->sheet))
        return std::nullopt;
    return Reference{CellRange::Between(from->range.first, to->range.first), from->sheet};
}

std::wstring ColumnName(int col)
{
    std::wstring name;
    // The - 1 makes up for the missing zero: 26 gives 'A', then 26 / 26 - 1 = 0 gives another 'A',
    // and the next step ends at -1.
    for (; col >= 0; col = col / kLetterCount - 1)
        name.insert(name.begin(), static_cast<wchar_t>(L'A' + col % kLetterCount));
    return name;
}

std::wstring CellText(CellPos pos, const Sheet& sheet)
{
    return sheet.Name() + L'!' + PosText(pos);
}

std::wstring RangeText(const CellRange& range, const Sheet& sheet)
{
    return CellText(range.first, sheet) + L':' + PosText(range.last);
}
