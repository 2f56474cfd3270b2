// The eight functions through which charts reach the workbook; <vantrel/callbacks.h> says what each must do.
#pragma once

#include <vantrel/callbacks.h>

/// `host` is a CChartHost.
namespace Callbacks
{
int GetCellKind(int col, int row, int sheet, CWnd* host);
BOOL ParseCellRef(LPCWSTR ref, int* col, int* row, int* sheet, CWnd* host);
void GetCellRefText(int col, int row, int sheet, LPWSTR out, CWnd* host);
BOOL ParseRangeRef(LPCWSTR ref, int* col1, int* row1, int* col2, int* row2, int* sheet, CWnd* host);
void GetRangeRefText(int col1, int row1, int col2, int row2, int sheet, LPWSTR out, CWnd* host);
int GetCellValue(int col, int row, int sheet, double* value, LPCWSTR* text, CWnd* host);
void SetCellValue(int col, int row, int sheet, double value, CWnd* host);
void SaveChartPicture(LPCWSTR path, int chart, int sheet, CWnd* host);
} // namespace Callbacks
