#include "host/Csv.h"

#include "host/Files.h"
#include "host/HostError.h"

#include <algorithm>

namespace
{
constexpr wchar_t kByteOrderMark = 0xFEFF;

bool Take(std::wstring_view& text, wchar_t c)
{
    if (!text.starts_with(c))
        return false;
    text.remove_prefix(1);
    return true;
}

std::wstring_view TakeUntil(std::wstring_view& text, std::wstring_view stops)
{
    const std::wstring_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::wstring TakeField(std::wstring_view& text)
{
    std::wstring field;
    while (Take(text, L'"'))
    {
        field += TakeUntil(text, L"\"");
        if (!Take(text, L'"'))
            throw HostError(L"a quoted field is not closed");
        if (text.starts_with(L'"'))
            field += L'"';
    }
    return field.append(TakeUntil(text, L",\r\n"));
}
} // namespace

Sheet ParseCsv(std::wstring name, std::wstring_view text)
{
    Sheet sheet(std::move(name));
    Take(text, kByteOrderMark);
    for (CellPos pos; !text.empty();)
    {
        if (pos.col == kColumnCount || pos.row == kRowCount)
            throw HostError(L"the table is larger than a sheet");
        sheet.SetText(pos, TakeField(text));
        if (Take(text, L','))
        {
            ++pos.col;
            continue;
        }
        Take(text, L'\r');
        Take(text, L'\n');
        pos = {0, pos.row + 1};
    }
    return sheet;
}

Workbook ReadCsvWorkbook(const std::wstring& path)
{
    const std::optional<std::wstring> text = FromUtf8(ReadWholeFile(path));
    if (!text)
        throw HostError(path + L" is not UTF-8 text");
    return {ParseCsv(L"Sheet1", *text), Sheet(L"Sheet2")};
}
