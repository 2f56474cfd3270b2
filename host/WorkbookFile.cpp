/*
 * Writes the workbook and its charts to one file and reads them back. After the signature comes
 * the number of sheets, then for each sheet its name, its cells and a block of chart data. Numbers
 * are 32 bits wide, and texts and blocks are preceded by their size in bytes. The Put and Take
 * functions mirror each other, so a change to one side needs the same change on the other.
 */
#include "host/WorkbookFile.h"

#include "host/CChartHost.h"
#include "host/Files.h"
#include "host/HostError.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::string_view kSignature = "Vantrel sample workbook 1\n";

[[noreturn]] void ThrowDamaged()
{
    throw HostError(L"The file is damaged, or is not a workbook.");
}

void PutNumber(std::string& file, size_t number)
{
    const auto word = static_cast<std::uint32_t>(number);
    file.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void PutBlock(std::string& file, std::string_view bytes)
{
    PutNumber(file, bytes.size());
    file += bytes;
}

// The result points into the caller's buffer, which must outlive it. Since all reading goes
// through here, a false size or count ends in ThrowDamaged, not past the end.
std::string_view Take(std::string_view& file, size_t size)
{
    if (size > file.size())
        ThrowDamaged();
    const std::string_view taken = file.substr(0, size);
    file.remove_prefix(size);
    return taken;
}

int TakeNumber(std::string_view& file, int limit = INT_MAX)
{
    std::int32_t word = 0;
    // Copied byte by byte, because a number may start at any offset after a text.
    std::memcpy(&word, Take(file, sizeof word).data(), sizeof word);
    // `limit` itself is refused: with kColumnCount the last valid column is 16383.
    if (word < 0 || word >= limit)
        ThrowDamaged();
    return word;
}

std::string_view TakeBlock(std::string_view& file)
{
    return Take(file, TakeNumber(file));
}

std::wstring TakeText(std::string_view& file)
{
    return FromUtf8(TakeBlock(file)).value_or(std::wstring());
}

void PutSheet(std::string& file, const Sheet& sheet)
{
    PutBlock(file, ToUtf8(sheet.Name()));
    PutNumber(file, sheet.Cells().size());
    for (const auto& [pos, cell] : sheet.Cells())
    {
        PutNumber(file, pos.col);
        PutNumber(file, pos.row);
        PutBlock(file, ToUtf8(cell.text));
    }
}

Sheet TakeSheet(std::string_view& file)
{
    Sheet sheet(TakeText(file));
    for (int left = TakeNumber(file); left > 0; --left)
    {
        // Braces evaluate from left to right, so the column is read before the row, as PutSheet
        // wrote them.
        const CellPos pos{TakeNumber(file, kColumnCount), TakeNumber(file, kRowCount)};
        sheet.SetText(pos, TakeText(file));
    }
    return sheet;
}
} // namespace

void SaveWorkbookFile(const CChartHost& host, const std::wstring& path)
{
    std::string file(kSignature);
    PutNumber(file, host.Book().size());
    for (int sheet = 0; sheet < std::ssize(host.Book()); ++sheet)
    {
        PutSheet(file, host.Book()[sheet]);
        PutBlock(file, host.SaveCharts(sheet));
    }
    WriteWholeFile(path, file);
}

void OpenWorkbookFile(CChartHost& host, const std::wstring& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::string_view file = bytes;
    if (Take(file, kSignature.size()) != kSignature)
        ThrowDamaged();

    // The whole structure is read before the host is touched, so damage found up to here leaves
    // its present book in place. The chart blocks remain views into `bytes`.
    Workbook book;
    std::vector<std::string_view> charts;
    for (int left = TakeNumber(file); left > 0; --left)
    {
        book.push_back(TakeSheet(file));
        charts.push_back(TakeBlock(file));
    }
    if (book.empty())
        ThrowDamaged();

    host.SetBook(std::move(book));
    for (int sheet = 0; sheet < std::ssize(charts); ++sheet)
    {
        // Save writes nothing for a sheet without charts, and Load would take that for a cut-off file.
        if (!charts[sheet].empty() && !host.LoadCharts(sheet, charts[sheet]))
            ThrowDamaged();
        // Load brings back the top chart selected; this clears it.
        EraseTrackerHandle(sheet, host.Doc());
    }
}
