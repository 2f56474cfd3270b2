#pragma once

#include <vantrel/callbacks.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

/// A host's workbook for tests, with references such as B2, B2:E4 and Sales!B2:E4. Columns and rows count from 1,
/// sheets from 0. It starts with Sheet1. The static callbacks serve the workbook made last, whatever the host object.
class FakeWorkbook
{
public:
    /// A cell's content: a number, a text, or {} for nothing.
    struct Value
    {
        Value() = default;
        Value(int value) : Value(static_cast<double>(value)) {}
        Value(double value);
        Value(const wchar_t* value) : type(CELL_TEXT), text(value) {}

        int type = CELL_EMPTY;
        double number = 0.0;
        std::wstring text; ///< Of a number too, as a sheet would show it.
    };

    /// One call of SetCellValue. The cell is written like B2 on the first sheet and like Sales!B2 on the others.
    struct Write
    {
        std::wstring cell;
        double value = 0.0;

        bool operator==(const Write&) const = default;
    };

    /// One call of SaveChartPicture.
    struct Picture
    {
        std::wstring path;
        int chart = 0;
        int sheet = 0;

        bool operator==(const Picture&) const = default;
    };

    FakeWorkbook();
    ~FakeWorkbook();
    FakeWorkbook(const FakeWorkbook&) = delete;
    FakeWorkbook& operator=(const FakeWorkbook&) = delete;

    /// Gives the new sheet's number.
    int AddSheet(const std::wstring& name);
    void RenameSheet(int sheet, const std::wstring& name);

    // In the next four, a reference that names no sheet means the first.

    void Set(const std::wstring& cell, const Value& value);
    /// Sets a block row by row from its top-left cell.
    void Fill(const std::wstring& corner, std::initializer_list<std::initializer_list<Value>> rows);
    /// Overrides a cell's kind, which is otherwise its type: text cells are not plotted.
    void SetKind(const std::wstring& cell, int kind);
    double Number(const std::wstring& cell) const;

    void Set(int col, int row, int sheet, const Value& value);

    /// Calls `function` with the eight callbacks in the order of SetCellCallBacks, and then with `rest`.
    template <class Function, class... Rest>
    static void HandOver(Function function, Rest... rest)
    {
        function(GetCellKind, ParseCellRef, GetCellRefText, ParseRangeRef, GetRangeRefText, GetCellValue, SetCellValue,
                 SaveChartPicture, rest...);
    }

    static int GetCellKind(int col, int row, int sheet, CWnd* host);
    static BOOL ParseCellRef(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* host);
    static void GetCellRefText(int col, int row, int sheet, LPWSTR out, CWnd* host);
    static BOOL ParseRangeRef(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet, CWnd* host);
    static void GetRangeRefText(int col1, int row1, int col2, int row2, int sheet, LPWSTR out, CWnd* host);
    static int GetCellValue(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host);
    static void SetCellValue(int col, int row, int sheet, double value, CWnd* host);
    static void SaveChartPicture(LPCWSTR path, int chart, int sheet, CWnd* host);

    std::vector<Write> writes;
    std::vector<Picture> pictures;
    int parseCalls = 0;       ///< Of either parse callback.
    CWnd* lastHost = nullptr; ///< The host object of the latest callback.

private:
    using Key = std::tuple<int, int, int>; ///< Column, row, sheet.

    static FakeWorkbook& Serving(CWnd* host);
    bool TakeSheet(std::wstring& reference, int& sheet) const;
    std::wstring Prefix(int sheet) const;
    Key Locate(std::wstring cell) const;

    FakeWorkbook* m_previous;
    std::vector<std::wstring> m_sheetNames{L"Sheet1"};
    std::map<Key, Value> m_cells;
    std::map<Key, int> m_kinds;
};

std::ostream& operator<<(std::ostream& out, const FakeWorkbook::Write& write);
