#pragma once

/// One cell, in the host's own numbering.
struct CellAddress
{
    int col = 0;
    int row = 0;
    int sheet = 0;

    bool operator==(const CellAddress&) const = default;
};

/// A block of cells on one sheet, with col1 <= col2 and row1 <= row2.
struct CellRange
{
    int col1 = 0;
    int row1 = 0;
    int col2 = 0;
    int row2 = 0;
    int sheet = 0;

    int Columns() const { return col2 - col1 + 1; }
    int Rows() const { return row2 - row1 + 1; }

    /// One row or one column: the only shapes that hold a series, a name or category labels.
    bool IsLine() const { return Rows() == 1 || Columns() == 1; }

    /// The cells of a line. A block of several rows and columns has none to offer.
    int CellCount() const { return IsLine() ? Rows() * Columns() : 0; }

    /// The n-th cell of a line, from 0.
    CellAddress Cell(int n) const
    {
        return Rows() == 1 ? CellAddress{col1 + n, row1, sheet} : CellAddress{col1, row1 + n, sheet};
    }

    /// The n-th row or column of the block, from 0.
    CellRange Row(int n) const { return {col1, row1 + n, col2, row1 + n, sheet}; }
    CellRange Column(int n) const { return {col1 + n, row1, col1 + n, row2, sheet}; }

    bool operator==(const CellRange&) const = default;
};
