#pragma once

#include "classlib/base/CString.h"
#include "core/model/CValueArrays.h"
#include "core/model/CellRange.h"

#include <vantrel/callbacks.h>

#include <optional>

/// The callbacks that are kept once for the whole process. Any of them may be null.
struct HostCallbacks
{
    ParseCellRefProc ParseCellRef = nullptr;
    GetCellRefTextProc GetCellRefText = nullptr;
    ParseRangeRefProc ParseRangeRef = nullptr;
    GetRangeRefTextProc GetRangeRefText = nullptr;
    GetCellValueProc GetCellValue = nullptr;
    SetCellValueProc SetCellValue = nullptr;
    SaveChartPictureProc SaveChartPicture = nullptr;
};

/// What a cell holds. The host gives a number and a text whatever the type.
struct CellContent
{
    int type = CELL_EMPTY;
    double number = 0.0;
    CString text;

    /// The cell as a series name: its text, its number written out, or nothing.
    CString AsName() const;
};

/// The host's workbook as one chart sees it; every call to a host callback goes through here. A missing callback means
/// that there is no such cell, and a missing cell-kind callback that every cell is plotted.
class CHostCells
{
public:
    /// A reference to more cells than this is refused: their point records would exhaust a 32-bit process.
    static constexpr int kMaxCells = 500'000;

    static void SetCallbacks(const HostCallbacks& callbacks);

    CHostCells() = default;
    CHostCells(CWnd* host, int ownSheet, GetCellKindProc getCellKind);

    /// Reads a text as a range, else as one cell. The corners come in order, and the sheet is the chart's own unless
    /// the text names one.
    std::optional<CellRange> Parse(const CString& reference) const;

    CString CellText(const CellAddress& cell) const; ///< The host's reference text for a cell.
    CString RangeText(const CellRange& range) const; ///< The host's reference text for a range.

    CellContent Read(const CellAddress& cell) const;

    /// The numbers of the cells of a line.
    CValueArray ReadNumbers(const CellRange& line) const;

    /// The last cell of a line that is not empty, as a series name; nothing when there is no such cell.
    std::optional<CString> ReadName(const CellRange& line) const;

    /// Whether every cell of a block is empty.
    bool IsRangeEmpty(const CellRange& block) const;

    /// Stores a value in the n-th cell of a line. No cell outside the line is ever written.
    void Write(const CellRange& line, int n, double value) const;

    /// Whether a cell kind is one whose value is plotted.
    static constexpr bool IsPlottedKind(int kind) { return kind == CELL_EMPTY || kind == CELL_NUMBER; }

    int Kind(const CellAddress& cell) const;
    bool IsPlotted(const CellAddress& cell) const { return IsPlottedKind(Kind(cell)); }

    /// How many cells of a line are plotted.
    int CountPlotted(const CellRange& line) const;

    /// Has the host write a picture of a chart of the own sheet.
    void SaveChartPicture(const CString& path, int chart) const;

private:
    /// Gives the cell's type. The text is the host's and lasts until the next call.
    int Ask(const CellAddress& cell, double& number, LPCWSTR& text) const;

    CWnd* m_pHost = nullptr;
    int m_nOwnSheet = 0;
    GetCellKindProc m_pfnGetCellKind = nullptr;
};
