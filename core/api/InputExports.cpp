// The window messages that the host forwards, and what they leave selected.

#include "core/api/Entry.h"

void OnLButtonDown(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnLButtonDown(flags, HostPoint(x, y)); });
}

void OnRButtonDown(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnRButtonDown(flags, HostPoint(x, y)); });
}

void OnLButtonUp(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnLButtonUp(flags, HostPoint(x, y)); });
}

void OnRButtonUp(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnRButtonUp(flags, HostPoint(x, y)); });
}

void OnLButtonDblClk(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnLButtonDblClk(flags, HostPoint(x, y)); });
}

void OnMouseMove(UINT flags, int x, int y, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnMouseMove(flags, HostPoint(x, y)); });
}

BOOL OnCommand(WPARAM wParam, LPARAM lParam, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnCommand(wParam, lParam); });
    return FALSE;
}

BOOL OnSetCursor(HWND window, UINT hitTest, UINT message, int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, [&](CSheetChart& s) { return s.OnSetCursor(CWnd::Lookup(window), hitTest, message); });
}

void OnKeyDown(UINT key, UINT, UINT, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.OnKeyDown(key); });
}

void OnKillFocus(HWND, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, &CSheetChart::OnKillFocus);
}

BOOL PreTranslateMessage(MSG* message, int sheet, CSheetChartArray* doc)
{
    if (message)
        WithSheet(doc, sheet, [&](CSheetChart& s) { s.PreTranslateMessage(message); });
    return FALSE;
}

void ChartGuide(int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, &CSheetChart::ChartGuide);
}

BOOL IsActive(int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, &CSheetChart::IsActive);
}

int IsModified(int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, &CSheetChart::IsModified);
}

void GetPointSeries(UINT, int x, int y, int sheet, CSheetChartArray* doc, int* point, int* series, int* chart)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) {
        Require(point, series, chart);
        s.GetPointSeries(HostPoint(x, y), *point, *series, *chart);
    });
}
