/// The exported interface of vantrel.dll.
///
/// A host is compiled with the compiler that built the DLL, i686-w64-mingw32-g++-posix (GCC 12), as C++20 with
/// UNICODE, _UNICODE and NOMINMAX, and links the DLL and the class library; CMake's find_package(Vantrel) does all of
/// that. The 32-bit build is the product; the 64-bit one is for the component's own development only.
///
/// What holds for every function, unless its own lines say otherwise:
///  - It uses the C calling convention and is called on the host's user-interface thread.
///  - `doc` comes from CreateChartDoc, `sheet` is a position in it, and `chart` counts a sheet's charts in the order
///    of their creation. Coordinates are client coordinates of the chart's window.
///  - With a null `doc`, or a `sheet` that does not exist, it does nothing and returns its neutral result: 0, FALSE or
///    null, unless its lines name another.
///  - A `chart` that does not exist is either ignored in the same way, marked [ignores], or raises a
///    CInvalidArgException, marked [raises]. A series or point that does not exist raises it, and so does asking for
///    the data of a chart that has none yet (see CreateChartData).
///  - A null pointer where it needs a text, a list, an array, a buffer, a rectangle, a result or a file raises a
///    CInvalidArgException too, once the sheet, and a chart marked [ignores], have been found. Null means something
///    only where its lines say so. Windows, host objects and callbacks may be null, and a null LPCWSTR is an empty
///    text.
///  - Exceptions are the class library's: thrown by pointer, and deleted by whoever catches them.
///  - Arguments stay the host's and are not kept, except for windows and host objects, which must outlive the charts.
///  - Text buffers are the host's to size: 250 characters hold any title or data label; names and references are
///    as long as the host made them.
///
/// A press or a command may run a message loop of its own (a drag, a menu, a dialog) before it returns. The host must
/// not destroy the chart, its sheet or the document from a message that such a loop dispatches.
///
/// The input exports have the names of the window messages' handlers in CWnd, which hide them inside a class derived
/// from it: call them there as ::OnLButtonDown(...).
#pragma once

#include <vantrel/callbacks.h>
#include <vantrel/constants.h>

#include "classlib/base/CArray.h"
#include "classlib/base/CString.h"
#include "classlib/base/CStringArray.h"

#include <windows.h>

class CDC;
class CFile;
class CWnd;

/// The charts of one workbook; opaque to the host.
class CSheetChartArray;
/// Everything that one chart shows and saves; opaque to the host.
class CChartData;

extern "C"
{

// The document

/// A new document without sheets, the host's until it calls DestroyChartDoc.
CSheetChartArray* CreateChartDoc();
/// Grows the document to `total` sheets, then inserts `count` empty ones at `index`. Raises for an index past the end.
/// A new workbook of n sheets takes (0, n, 0) or (0, 0, n); (0, n, n) would make 2n sheets.
void InsertChartDoc(int index, int count, int total, CSheetChartArray* doc);
/// Grows the document to `total` sheets, then destroys `count` of them from `start` on; one sheet always remains.
/// Raises, destroying nothing, when the range leaves the document.
void DeleteChartDoc(int start, int count, int total, CSheetChartArray* doc);
/// Destroys the document with all its charts.
void DestroyChartDoc(CSheetChartArray* doc);
/// Makes the cell references of every chart follow a sheet that was renamed.
void AdjustDataPageLabel(LPCWSTR oldName, LPCWSTR newName, CSheetChartArray* doc);

// Charts and their handles

/// Puts a new chart, drawn in `window`, on top of the sheet, selected as a whole, and returns its index. `host` is
/// handed back to every callback. Adds sheets up to `sheet`; a negative one raises. A null `doc` gives -1.
int CreateChart(HWND window, CWnd* host, int sheet, CSheetChartArray* doc);
/// Destroys a chart; later charts move down by one index. The host repaints. [ignores]
void DestroyChart(int chart, int sheet, CSheetChartArray* doc);
/// Gives a chart new, empty data, which the chart owns; data that it had before is destroyed. The chart is
/// centred in the window's client area: 450 by 300 pixels, or half the area's width or height at 3:2 when the area is
/// not larger. The rectangle stands in for a client area that is empty, as a hidden window of no size has; SetChartRect
/// places the chart anywhere else. [ignores]
CChartData* CreateChartData(int chart, int left, int top, int right, int bottom, int sheet, CSheetChartArray* doc);
/// Copies every chart of one sheet on top of another, adding sheets up to `destination`. FALSE when there is nothing to
/// copy or both are the same; a sheet that does not exist raises, unless the document has no sheets at all.
BOOL CopyChart(int source, int destination, CSheetChartArray* doc);
/// Binds the charts that Load made to a window and a host object, up to the first chart that has a window already.
void SubclassWnd(HWND window, CWnd* host, int sheet, CSheetChartArray* doc);
/// Hands over the callbacks: the first to the charts that the sheet has now, the other seven to the whole process.
void SetCellCallBacks(GetCellKindProc getCellKind, ParseCellRefProc parseCellRef, GetCellRefTextProc getCellRefText,
                      ParseRangeRefProc parseRangeRef, GetRangeRefTextProc getRangeRefText,
                      GetCellValueProc getCellValue, SetCellValueProc setCellValue,
                      SaveChartPictureProc saveChartPicture, int sheet, CSheetChartArray* doc);
/// The chart's data, which the chart still owns; null when it has none. [ignores]
CChartData* GetDataHandle(int chart, int sheet, CSheetChartArray* doc);
/// Makes the chart the owner of `data`, which no other chart may keep; the data it had passes to the host. Null
/// leaves the chart without data. [raises]
void SetDataHandle(int chart, CChartData* data, int sheet, CSheetChartArray* doc);
/// Changes the window that a chart is drawn in; null changes nothing. [ignores]
void SetParentWnd(int chart, CWnd* window, int sheet, CSheetChartArray* doc);
/// Changes the host object that a chart hands to the callbacks; null changes nothing. [ignores]
void SetCtrl(int chart, CWnd* host, int sheet, CSheetChartArray* doc);
/// The number of charts on the sheet.
int GetCount(int sheet, CSheetChartArray* doc);
/// The index of the top chart; -1 for a sheet without charts, and as the neutral result.
int GetCurChart(int sheet, CSheetChartArray* doc);
/// The index of the top chart; raises for a sheet without charts. Neutral result -1.
int GetTopChartIndex(int sheet, CSheetChartArray* doc);

// Values, names and cell references

/// Stores a unit word of the host's own with the chart. [ignores]
void SetSeriesUnit(int chart, int unit, int sheet, CSheetChartArray* doc);
/// Announces the number of series; SetChartData then supplies them. [ignores]
void SetSeriesNum(int chart, int count, int sheet, CSheetChartArray* doc);
/// Inserts `values`, allocated with new, as series `series`, or as the last. The chart owns the array from then on,
/// unless the series' range has no usable cell: then the range is dropped and GetSeriesCount does not grow. [ignores]
void SetChartData(int chart, CArray<double, double>* values, int series, int unused, int sheet, CSheetChartArray* doc);
/// Names a series; one that does not exist is ignored. TRUE whenever the sheet exists. [ignores]
BOOL SetSeriesName(int chart, CString* name, int series, int sheet, CSheetChartArray* doc);
/// Copies the name of a series; empty for one that does not exist. [raises]
void GetSeriesName(int chart, LPWSTR name, int series, int sheet, CSheetChartArray* doc);
/// The number of series. [raises]
int GetSeriesCount(int chart, int sheet, CSheetChartArray* doc);
/// Sets the category labels and the range that they come from. TRUE whenever the sheet exists. [ignores]
BOOL SetXSign(int chart, CStringArray* labels, CString* range, int sheet, CSheetChartArray* doc);
/// Copies the range of the category labels. [raises]
void GetXSign(int chart, LPWSTR range, int sheet, CSheetChartArray* doc);
/// Appends to the ranges of the series, without reading cells (see SetSeriesOri), and returns 1; DeleteAllSeries comes
/// first to replace them. Neutral result -1. [raises, unless `ranges` is empty]
int SetChartDataArea(CStringArray* ranges, int chart, int sheet, CSheetChartArray* doc);
/// Appends the ranges of the series, separated by '|', to the text that `ranges` holds already; TRUE. [raises]
BOOL GetChartDataArea(LPWSTR ranges, int chart, int sheet, CSheetChartArray* doc);
/// Likewise the cells of the series' names, or for a pie the range of the category labels; TRUE. [raises]
BOOL GetChartSeriesNameArea(LPWSTR cells, int chart, int sheet, CSheetChartArray* doc);
/// Rebuilds series, names and labels from the block of cells that the ranges span, from the first cell of the first to
/// the last cell of the last, a series to a column or to a row. When the block's top-left cell is empty, or its text
/// holds '|', the block's first row and first column are headers: with series in columns the first row names them and
/// the first column gives the category labels, with series in rows the other way round. Otherwise every cell is a
/// value: the series get numbered default names, and the category labels are numbered after those the chart had.
/// FALSE, and no series, when the block cannot be parsed. [raises, also for a chart without ranges]
BOOL SetSeriesOri(BOOL seriesInColumns, int chart, int sheet, CSheetChartArray* doc);
/// 0 when the series lie in rows, -1 when they lie in columns. Neutral result -1. [raises]
int GetSeriesOri(int chart, int sheet, CSheetChartArray* doc);
/// Has the cells read again at the next draw; DrawAllChart then does so for every chart of the sheet. [raises]
void ReGetData(int chart, int sheet, CSheetChartArray* doc);
/// Removes every series with its range. [raises]
void DeleteAllSeries(int chart, int sheet, CSheetChartArray* doc);

// Titles and data labels

/// Sets the chart title. A text of more than 249 characters is cut, in the host's string too. [ignores]
void SetChartTitle(int chart, CString* text, int sheet, CSheetChartArray* doc);
/// Sets the title of the category axis, cut in the same way. [ignores]
void SetSortAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc);
/// Sets the title of the value axis, cut in the same way. [ignores]
void SetDataAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc);
/// Copies the chart title. [raises]
void GetChartTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc);
/// Copies the title of the category axis. [raises]
void GetSortAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc);
/// Copies the title of the value axis. [raises]
void GetDataAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc);
/// Gives one point a label text of its own, if its series shows labels; a point that does not exist raises whether
/// labels show or not. [raises]
void SetDataSign(CString* text, int point, int series, int chart, int sheet, CSheetChartArray* doc);
/// Copies a point's label text, if its series shows labels; otherwise `text` is left alone. [raises]
void GetDataSign(LPWSTR text, int point, int series, int chart, int sheet, CSheetChartArray* doc);
/// Labels every series: 0 not at all, 2 with percentages, 3 with point numbers, else with values. [ignores]
void SetDisplayDataSign(int choice, int chart, int sheet, CSheetChartArray* doc);
/// The same as SetDisplayDataSign. [raises]
void ShowDataSign(int choice, int chart, int sheet, CSheetChartArray* doc);

// Limits of the value axis

/// Fixes the minimum (`kind` 1), the maximum (2), both (3) or neither. FALSE, and neither, when both are asked for and
/// min > max. FALSE, changing nothing, for limits that no axis can show: a limit to be fixed that is not a finite
/// number, or both at one value. FALSE for a chart without data. Note `sheet` before `chart`; a sheet that does not
/// exist raises. [ignores]
BYTE SetCustomYMinMax(double min, double max, int kind, int sheet, int chart, CSheetChartArray* doc);
/// Gives the stored limits and returns which of them are fixed, as a `kind` of SetCustomYMinMax; 0 for a chart without
/// data. A null `min` or `max` is skipped. Note `sheet` before `chart`; a sheet that does not exist raises. [ignores]
int GetCustomYMinMax(double* min, double* max, int sheet, int chart, CSheetChartArray* doc);
/// Does nothing; use SetCustomYMinMax.
void SetYAixsMinMax(double min, double max, int sheet, CSheetChartArray* doc);

// Type and visible parts

/// Sets the type, one of the 17 words of CHART_TYPE_ bits that the type gallery offers, and gives TRUE. Any other word
/// gives FALSE and leaves the type as it was. [raises]
BOOL SetChartType(DWORD type, int chart, int sheet, CSheetChartArray* doc);
/// The same as SetChartType, without its result. [ignores]
void SetDrawMode(int chart, DWORD type, int sheet, CSheetChartArray* doc);
/// The type word. Neutral result 0xFFFFFFFF. [raises]
DWORD GetChartType(int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the chart title. [raises]
void ShowChartTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the title of the category axis. [raises]
void ShowXAxisTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the title of the value axis. [raises]
void ShowYAxisTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the category axis. [raises]
void ShowXAxis(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the value axis. [raises]
void ShowYAxis(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows (TRUE) or hides the gridlines of the category axis. [raises]
void ShowXGrid(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows (TRUE) or hides the gridlines of the value axis. [raises]
void ShowYGrid(BOOL show, int chart, int sheet, CSheetChartArray* doc);
/// Shows or hides the legend. [raises]
void ShowLegend(BOOL show, int chart, int sheet, CSheetChartArray* doc);

// Fonts and colours
//
// `element` is a CHART_ELEM_ number. Setting what an element does not have does nothing; asking for it gives an
// all-zero font, or leaves the colour alone. The font and text colour of the chart area spread to every text.

/// Sets one font, passed by value, for every text of the chart. [ignores]
void SetChartFont(int chart, LOGFONTW font, int sheet, CSheetChartArray* doc);
/// Copies the font of the chart area. [raises]
void GetChartFont(int chart, LOGFONTW* font, int sheet, CSheetChartArray* doc);
/// Sets one colour for every text of the chart. [ignores]
void SetFontColor(int chart, COLORREF color, int sheet, CSheetChartArray* doc);
/// Gives the text colour of the chart area. [raises]
void GetFontColor(int chart, COLORREF* color, int sheet, CSheetChartArray* doc);
/// Sets the face, cut to 31 characters, and the height of an element's font. [raises]
void SetChartElementFont(LPCWSTR face, int height, int element, int chart, int sheet, CSheetChartArray* doc);
/// Gives the face and the height of an element's font. [raises]
void GetChartElementFont(CString* face, int* height, int element, int chart, int sheet, CSheetChartArray* doc);
/// Sets the style of an element's font; -1 keeps a value as it is. [raises]
void SetChartElementFontStyle(int underline, int italic, int weight, int strikeOut, int element, int chart, int sheet,
                              CSheetChartArray* doc);
/// Gives the style of an element's font. [raises]
void GetChartElementFontStyle(int* underline, int* italic, int* weight, int* strikeOut, int element, int chart,
                              int sheet, CSheetChartArray* doc);
/// Sets an element's text colour. [raises]
void SetChartElementFontColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc);
/// Gives an element's text colour. [raises]
void GetChartElementFontColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc);
/// Sets the colour of an element's border or line, in place of the automatic one. [raises]
void SetChartBorderColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc);
/// Gives the stored colour of an element's border or line. [raises]
void GetChartBorderColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc);
/// Sets an element's fill colour, in place of the automatic one. [raises]
void SetChartBkColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc);
/// Gives an element's stored fill colour. [raises]
void GetChartBkColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc);

// Drawing, geometry and stacking order

/// Draws one chart. A chart without series draws nothing; one without data shows a message box instead. A null `dc`
/// draws nothing at all. [ignores]
void DrawChart(int chart, CDC* dc, int sheet, CSheetChartArray* doc);
/// Draws the sheet's charts from the bottom to the top, and no background: charts have their window repainted without
/// erasing, so the host paints the background first. A chart takes no input before it has been drawn once. A null
/// `dc` draws nothing, and leaves a ReGetData to the next draw.
void DrawAllChart(CDC* dc, int sheet, CSheetChartArray* doc);
/// Invalidates the part of the window that a chart covers. [raises, unless the sheet has no charts]
void RefreshChart(int chart, int sheet, CSheetChartArray* doc);
/// Moves and resizes a chart at its next draw, or at Save if that comes first; a rectangle below 36 by 24 changes
/// nothing. `maximized`, which comes after `doc`, is kept for IsMaximize; a maximized chart laid out by hand only loses
/// that mark. [ignores]
void SetChartRect(int chart, const RECT* rect, int sheet, CSheetChartArray* doc, BOOL maximized);
/// Gives a chart's rectangle in its window. [ignores]
void GetChartRect(int chart, RECT* rect, int sheet, CSheetChartArray* doc);
/// The mark that SetChartRect left. [ignores]
BOOL IsMaximize(int chart, int sheet, CSheetChartArray* doc);
/// Tells the charts that the host has scrolled to (x, y); those that have been drawn move the other way.
void SetDCOrg(int x, int y, int sheet, CSheetChartArray* doc);
/// Whether a chart that has been drawn holds the point.
BOOL PtInChart(int x, int y, int sheet, CSheetChartArray* doc);
/// In preview mode, for printing, the charts show no selection and keep their layout.
void SetPreviewMode(BOOL preview, int sheet, CSheetChartArray* doc);
/// Sets the area, in unscrolled coordinates, inside which the user may move and resize the sheet's present charts.
void SetMaxCellArea(int left, int top, int right, int bottom, int sheet, CSheetChartArray* doc);
/// Deselects every chart. The host repaints.
void EraseTrackerHandle(int sheet, CSheetChartArray* doc);
/// Raises the chart at `position` of the stacking order (0 is the bottom) to the top. With several charts, a position
/// that does not exist raises.
void SetTopLevel(int position, int sheet, CSheetChartArray* doc);
/// Likewise lowers it to the bottom.
void SetBottomLevel(int position, int sheet, CSheetChartArray* doc);

// Input: the host forwards the window messages of the same names

/// Selects what lies under the point, raises its chart, and runs the drag that may follow to its end.
void OnLButtonDown(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Selects what lies under the point and raises its chart.
void OnRButtonDown(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Ends a click; on a series or a point the host is sent WM_CHART_SELECTRANGE or WM_CHART_SELECTCELL.
void OnLButtonUp(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Shows the selection's menu; the choice reaches the chart's window as WM_COMMAND, to be handed to OnCommand.
void OnRButtonUp(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Starts editing the title or label under the point. Windows send the message only to a class with CS_DBLCLKS.
void OnLButtonDblClk(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Reaches every chart.
void OnMouseMove(UINT flags, int x, int y, int sheet, CSheetChartArray* doc);
/// Carries out a menu command on the top chart. Always FALSE.
BOOL OnCommand(WPARAM wParam, LPARAM lParam, int sheet, CSheetChartArray* doc);
/// Sets the cursor when it is over the top chart. TRUE whenever that chart has been drawn, wherever the cursor is: it
/// goes by the cursor's position, not by `hitTest`, so the host passes on HTCLIENT only, after setting its own cursor.
BOOL OnSetCursor(HWND window, UINT hitTest, UINT message, int sheet, CSheetChartArray* doc);
/// The Delete key destroys the top chart when that is selected as a whole; other keys do nothing.
void OnKeyDown(UINT key, UINT repeatCount, UINT flags, int sheet, CSheetChartArray* doc);
/// Tells the top chart that its window has lost the focus.
void OnKillFocus(HWND newWindow, int sheet, CSheetChartArray* doc);
/// Offers a message to the top chart; a null one is ignored. Always FALSE.
BOOL PreTranslateMessage(MSG* message, int sheet, CSheetChartArray* doc);
/// Starts the wizard on the top chart and returns at once. Cancelling the wizard destroys that chart.
void ChartGuide(int sheet, CSheetChartArray* doc);
/// Whether the top chart, or a part of it, is selected.
BOOL IsActive(int sheet, CSheetChartArray* doc);
/// Whether Save would write anything other than last time: a change to any chart of the sheet, or charts that were
/// deleted or restacked since.
int IsModified(int sheet, CSheetChartArray* doc);
/// Finds the data point of a selected chart under (x, y); the results come after `doc`. `*point` is -1 when there is
/// none, and the other two then mean nothing. A sheet without charts leaves all three alone.
void GetPointSeries(UINT flags, int x, int y, int sheet, CSheetChartArray* doc, int* point, int* series, int* chart);

// Files and language

/// Writes the sheet's charts, bottom first, each where it stands or where SetChartRect put it; FALSE on a file error
/// or for a chart without data. A sheet without charts writes nothing at all, so the host notes for itself which
/// sheets to load.
BOOL Save(CFile* file, int sheet, CSheetChartArray* doc);
/// Appends the charts that Save wrote, or those of a `legacy` file; the version is that of the host's file. What Save
/// wrote takes version 7.4 or later: an earlier one is for old files, whose records lack the trailer that holds fixed
/// value-axis limits. Adds sheets up to `sheet`; a negative one raises. TRUE when every chart was read, also for a
/// count of 0. FALSE for a file that is damaged, cut off or foreign (docs/record-format.md says what counts): the
/// charts read whole before the damage are added, the damaged one is not. Reads nothing after the last chart.
/// SubclassWnd and SetCellCallBacks come next. The top chart comes back selected, until EraseTrackerHandle.
BOOL Load(CFile* file, int sheet, CSheetChartArray* doc, BOOL legacy, int versionMajor, int versionMinor);
/// Switches menus and dialogs to language 1033, 2052 or 1028; any other gives English, and 0 does nothing.
void Localize(LANGID language);
/// Does nothing, whatever it is given; Load takes the version.
void SetCellFileVersion(...);

} // extern "C"
