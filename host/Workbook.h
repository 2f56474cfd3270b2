// The sample host's cells: plain data, with no formulas and no knowledge of charts.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kColumnCount = 16384;
inline constexpr int kRowCount = 1048576;

/// A place on a sheet, counted from 0.
struct CellPos
{
    int col = 0;
    int row = 0;

    auto operator<=>(const CellPos&) const = default;
};

/// A block of cells, from its top left to its bottom right corner.
struct CellRange
{
    CellPos first;
    CellPos last;

    /// The block between any two opposite corners.
    static CellRange Between(CellPos a, CellPos b);

    bool operator==(const CellRange&) const = default;
};

struct Cell
{
    std::wstring text;
    std::optional<double> number; ///< What the text reads as, if it is a number.
};

class Sheet
{
public:
    explicit Sheet(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& Name() const { return m_name; }
    /// The cells that are not empty.
    const std::map<CellPos, Cell>& Cells() const { return m_cells; }
    /// Null for an empty cell.
    const Cell* Find(CellPos pos) const;
    /// From A1 to the last column and row that hold anything.
    CellRange UsedRange() const;

    void SetText(CellPos pos, std::wstring_view text);
    void SetNumber(CellPos pos, double number);

private:
    std::wstring m_name;
    std::map<CellPos, Cell> m_cells;
};

using Workbook = std::vector<Sheet>;
