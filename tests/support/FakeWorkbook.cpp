/*
 * Keeps cells in maps by column, row and sheet, and answers a chart's callbacks from them. The
 * callbacks are static, so Serving finds the workbook through g_current, which the constructor
 * sets and the destructor puts back; workbooks must therefore go in the reverse order of their
 * making. To read a reference, TakeSheet cuts off the sheet name before ParseCell sees the rest;
 * Prefix and CellName write one. Locate throws for a bad reference, where the parse callbacks
 * return FALSE.
 */
#include "tests/support/FakeWorkbook.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace
{
constexpr int kLetters = 26;
constexpr size_t kMaxLetters = 3;
constexpr size_t kMaxDigits = 7;

FakeWorkbook* g_current = nullptr;

// Takes one to three capitals and then one to seven digits. Without a digit `letters` is npos and
// fails the length test, which also keeps substr in range. Seven digits fit an int, so stoi cannot
// overflow.
bool ParseCell(std::wstring_view text, int& col, int& row)
{
    const size_t letters = text.find_first_not_of(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (letters == 0 || letters > kMaxLetters || text.size() - letters > kMaxDigits ||
        text.find_first_not_of(L"0123456789", letters) != text.npos)
        return false;
    col = 0;
    // The letters are digits from 1 to 26, with no zero: AB gives 1 * 26 + 2 = 28.
    for (const wchar_t letter : text.substr(0, letters))
        col = col * kLetters + (letter - L'A' + 1);
    row = std::stoi(std::wstring(text.substr(letters)));
    return row > 0;
}

std::wstring CellName(int col, int row)
{
    std::wstring letters;
    // Taking off 1 makes up for the missing zero: 28 gives B from 27 % 26 = 1, and then 27 / 26 =
    // 1 gives A.
    for (; col > 0; col = (col - 1) / kLetters)
        letters.insert(letters.begin(), static_cast<wchar_t>(L'A' + (col - 1) % kLetters));
    return letters + std::to_wstring(row);
}

void CopyOut(const std::wstring& text, LPWSTR out)
{
    // At most one character less than the capacity is copied, which leaves room for the
    // terminator; a longer text is cut.
    out[text.copy(out, CELL_REF_CAPACITY - 1)] = L'\0';
}
} // namespace

FakeWorkbook::Value::Value(double value) : type(CELL_NUMBER), number(value)
{
    wchar_t shown[32];
    // Six significant digits are shown, so 1234567 reads 1.23457e+06, while `number` keeps the
    // full value.
    std::swprintf(shown, std::size(shown), L"%g", value);
    text = shown;
}

FakeWorkbook::FakeWorkbook() : m_previous(std::exchange(g_current, this)) {}

FakeWorkbook::~FakeWorkbook()
{
    g_current = m_previous;
}

int FakeWorkbook::AddSheet(const std::wstring& name)
{
    m_sheetNames.push_back(name);
    return static_cast<int>(m_sheetNames.size()) - 1;
}

void FakeWorkbook::RenameSheet(int sheet, const std::wstring& name)
{
    m_sheetNames.at(sheet) = name;
}

void FakeWorkbook::Set(const std::wstring& cell, const Value& value)
{
    m_cells[Locate(cell)] = value;
}

void FakeWorkbook::Set(int col, int row, int sheet, const Value& value)
{
    m_cells[{col, row, sheet}] = value;
}

void FakeWorkbook::Fill(const std::wstring& corner, std::initializer_list<std::initializer_list<Value>> rows)
{
    auto [firstCol, row, sheet] = Locate(corner);
    for (const auto& values : rows)
    {
        int col = firstCol;
        // Rows may differ in length: a short one leaves the cells to its right as they were, while
        // {} empties a cell.
        for (const Value& value : values)
            Set(col++, row, sheet, value);
        ++row;
    }
}

void FakeWorkbook::SetKind(const std::wstring& cell, int kind)
{
    m_kinds[Locate(cell)] = kind;
}

double FakeWorkbook::Number(const std::wstring& cell) const
{
    const auto found = m_cells.find(Locate(cell));
    return found == m_cells.end() ? 0.0 : found->second.number;
}

int FakeWorkbook::GetCellKind(int col, int row, int sheet, CWnd* host)
{
    const FakeWorkbook& book = Serving(host);
    // The override comes first, so it holds even for a cell without content.
    if (const auto kind = book.m_kinds.find({col, row, sheet}); kind != book.m_kinds.end())
        return kind->second;
    const auto cell = book.m_cells.find({col, row, sheet});
    return cell == book.m_cells.end() ? CELL_EMPTY : cell->second.type;
}

BOOL FakeWorkbook::ParseCellRef(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* host)
{
    FakeWorkbook& book = Serving(host);
    ++book.parseCalls;
    std::wstring text = ref;
    return book.TakeSheet(text, *sheet) && ParseCell(text, *col, *row);
}

void FakeWorkbook::GetCellRefText(int col, int row, int sheet, LPWSTR out, CWnd* host)
{
    CopyOut(Serving(host).Prefix(sheet) + CellName(col, row), out);
}

BOOL FakeWorkbook::ParseRangeRef(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet, CWnd* host)
{
    FakeWorkbook& book = Serving(host);
    ++book.parseCalls;
    std::wstring text = ref;
    if (!book.TakeSheet(text, *sheet))
        return FALSE;
    const size_t colon = text.find(L':');
    // B2:E4 gives 2, 2, 5 and 4. A lone B2 fails for want of a colon, and the corners are passed
    // on as written, not sorted.
    return colon != text.npos && ParseCell(text.substr(0, colon), *col1, *row1) &&
           ParseCell(text.substr(colon + 1), *col2, *row2);
}

void FakeWorkbook::GetRangeRefText(int col1, int row1, int col2, int row2, int sheet, LPWSTR out, CWnd* host)
{
    CopyOut(Serving(host).Prefix(sheet) + CellName(col1, row1) + L':' + CellName(col2, row2), out);
}

int FakeWorkbook::GetCellValue(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host)
{
    const FakeWorkbook& book = Serving(host);
    const auto cell = book.m_cells.find({col, row, sheet});
    // A cell set to {} answers like one never set. The text handed out belongs to the workbook and
    // lasts only until the cell is set again.
    const bool empty = cell == book.m_cells.end() || cell->second.type == CELL_EMPTY;
    *value = empty ? 0.0 : cell->second.number;
    *text = empty ? nullptr : cell->second.text.c_str();
    return empty ? CELL_EMPTY : cell->second.type;
}

void FakeWorkbook::SetCellValue(int col, int row, int sheet, double value, CWnd* host)
{
    FakeWorkbook& book = Serving(host);
    book.writes.push_back({book.Prefix(sheet) + CellName(col, row), value});
    book.Set(col, row, sheet, value);
}

void FakeWorkbook::SaveChartPicture(LPCWSTR path, int chart, int sheet, CWnd* host)
{
    Serving(host).pictures.push_back({path, chart, sheet});
}

// Constructing `blank` sets g_current to it, so the pointer is not null afterwards.
FakeWorkbook& FakeWorkbook::Serving(CWnd* host)
{
    // The component keeps the callbacks after a test has ended; they then see a blank workbook.
    if (!g_current)
        static FakeWorkbook blank;
    g_current->lastHost = host;
    return *g_current;
}

/// Removes a sheet name from the front of a reference. Fails for a name that no sheet has.
bool FakeWorkbook::TakeSheet(std::wstring& reference, int& sheet) const
{
    sheet = CELL_NO_SHEET;
    const size_t mark = reference.find(L'!');
    if (mark == reference.npos)
        return true;
    // With the sheets Sheet1 and Sales, Sales!B2 gives sheet 1 and leaves B2. For an unknown name
    // `sheet` becomes the number of sheets, so only the result tells whether it can be used.
    const auto named = std::ranges::find(m_sheetNames, reference.substr(0, mark));
    sheet = static_cast<int>(named - m_sheetNames.begin());
    reference.erase(0, mark + 1);
    return named != m_sheetNames.end();
}

std::wstring FakeWorkbook::Prefix(int sheet) const
{
    return sheet > 0 && sheet < std::ssize(m_sheetNames) ? m_sheetNames[sheet] + L'!' : L"";
}

FakeWorkbook::Key FakeWorkbook::Locate(std::wstring cell) const
{
    int col = 0;
    int row = 0;
    int sheet = 0;
    if (!TakeSheet(cell, sheet) || !ParseCell(cell, col, row))
        throw std::invalid_argument("not a cell of the fake workbook");
    return {col, row, std::max(sheet, 0)};
}

std::ostream& operator<<(std::ostream& out, const FakeWorkbook::Write& write)
{
    return out << std::string(write.cell.begin(), write.cell.end()) << " = " << write.value;
}
