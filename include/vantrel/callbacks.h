// The functions through which the component reaches the host's cells, handed over with SetCellCallBacks.
//
// Reference syntax and the numbering of columns and rows are the host's own. The last argument is always the host
// object of the chart that asks, which is null for a loaded chart until SubclassWnd binds it. Any callback may be null.
#pragma once

#include <windows.h>

class CWnd;

inline constexpr int CELL_EMPTY = 0;  ///< GetCellValue: the cell holds nothing.
inline constexpr int CELL_TEXT = 1;   ///< GetCellValue: the cell holds text.
inline constexpr int CELL_NUMBER = 2; ///< GetCellValue: the cell holds a number.

/// The sheet that a parse callback reports for a reference that names none; the chart's own sheet is then meant.
inline constexpr int CELL_NO_SHEET = -1;

/// The size, in UTF-16 units with the terminator, of the buffer that the two reference-text callbacks fill.
inline constexpr int CELL_REF_CAPACITY = 256;

/// Gives the kind of a cell in the host's own numbering, which is not GetCellValue's: kinds 0 and 2 mark a cell whose
/// value is plotted, any other kind leaves a gap in its series. So an empty cell that should leave a gap gets a kind
/// such as 1, not CELL_EMPTY.
using GetCellKindProc = int(__cdecl*)(int col, int row, int sheet, CWnd* host);

/// Gives TRUE, and the coordinates, when `ref` names one cell.
using ParseCellRefProc = BOOL(__cdecl*)(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* host);

/// Writes the zero-terminated reference text of a cell.
using GetCellRefTextProc = void(__cdecl*)(int col, int row, int sheet, LPWSTR out, CWnd* host);

/// Gives TRUE, and the first and last cell, when `ref` names a range. After FALSE the text is tried as one cell.
using ParseRangeRefProc = BOOL(__cdecl*)(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet,
                                         CWnd* host);

/// Writes the zero-terminated reference text of a range.
using GetRangeRefTextProc = void(__cdecl*)(int col1, int row1, int col2, int row2, int sheet, LPWSTR out, CWnd* host);

/// Gives CELL_EMPTY, CELL_TEXT or CELL_NUMBER, and always writes the cell's number and its text (or null). The text
/// stays the host's and must last until the next call.
using GetCellValueProc = int(__cdecl*)(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host);

/// Stores the value to which the user has dragged a data point.
using SetCellValueProc = void(__cdecl*)(int col, int row, int sheet, double value, CWnd* host);

/// Writes a picture of a chart to the file that the user has chosen.
using SaveChartPictureProc = void(__cdecl*)(LPCWSTR path, int chart, int sheet, CWnd* host);
