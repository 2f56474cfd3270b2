// Creating, copying and destroying charts, and binding them to the host.

#include "core/api/Entry.h"

int CreateChart(HWND window, CWnd* host, int sheet, CSheetChartArray* doc)
{
    // The sheet comes from GrowToSheet, which lets a chart be created on a sheet that the document
    // has not reached yet. The raw window handle is turned into a window object by the document
    // before the sheet sees it.
    return With<-1>(
        doc, [&](CSheetChartArray& d) { return d.GrowToSheet(sheet).CreateChart(d.WindowObject(window), host); });
}

void DestroyChart(int chart, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.DestroyChart(chart); });
}

CChartData* CreateChartData(int chart, int left, int top, int right, int bottom, int sheet, CSheetChartArray* doc)
{
    const CRect area = HostRect(left, top, right, bottom);
    return WithSheet(doc, sheet, [&](CSheetChart& s) { return s.CreateChartData(chart, area); });
}

BOOL CopyChart(int source, int destination, CSheetChartArray* doc)
{
    // An empty document gives FALSE before anything is grown, so it stays empty. Otherwise the
    // destination is grown before the source is looked up, as the object of a member call is
    // evaluated before its arguments. Keep that order: a reference to the source taken earlier
    // might not survive the growth.
    return With(doc, [&](CSheetChartArray& d) {
        return d.GetSize() > 0 && d.GrowToSheet(destination).CopyChart(d.SheetAt(source));
    });
}

void SubclassWnd(HWND window, CWnd* host, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SubclassWnd(doc->WindowObject(window), host); });
}

void SetCellCallBacks(GetCellKindProc getCellKind, ParseCellRefProc parseCellRef, GetCellRefTextProc getCellRefText,
                      ParseRangeRefProc parseRangeRef, GetRangeRefTextProc getRangeRefText,
                      GetCellValueProc getCellValue, SetCellValueProc setCellValue,
                      SaveChartPictureProc saveChartPicture, int sheet, CSheetChartArray* doc)
{
    // Only getCellKind goes to the sheet. The other seven go to CHostCells through a static call
    // that names neither sheet nor document, so they are not kept per sheet. The braced list is
    // matched by position, so its order must follow the members it fills.
    WithSheet(doc, sheet, [&](CSheetChart& s) {
        s.SetCellCallBacks(getCellKind);
        CHostCells::SetCallbacks({parseCellRef, getCellRefText, parseRangeRef, getRangeRefText, getCellValue,
                                  setCellValue, saveChartPicture});
    });
}

CChartData* GetDataHandle(int chart, int sheet, CSheetChartArray* doc)
{
    // The host receives the pointer that the chart itself holds, so changes made through it reach
    // the chart directly.
    return IfChart(doc, sheet, chart, &CChart::m_pData);
}

void SetDataHandle(int chart, CChartData* data, int sheet, CSheetChartArray* doc)
{
    WithChart(doc, sheet, chart, [&](CChart& c) { c.SetDataHandle(data); });
}

void SetParentWnd(int chart, CWnd* window, int sheet, CSheetChartArray* doc)
{
    // SetHost takes both values at once, so the one that is not being changed is read from the
    // chart and passed back. A null window keeps the present one, which means that this export
    // cannot clear it.
    IfChart(doc, sheet, chart, [&](CChart& c) { c.SetHost(window ? window : c.m_pWnd, c.m_pHost); });
}

void SetCtrl(int chart, CWnd* host, int sheet, CSheetChartArray* doc)
{
    // The mirror image of SetParentWnd: the window is passed back unchanged, and a null host keeps
    // the present one.
    IfChart(doc, sheet, chart, [&](CChart& c) { c.SetHost(c.m_pWnd, host ? host : c.m_pHost); });
}

int GetCount(int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, &CSheetChart::GetCount);
}

int GetCurChart(int sheet, CSheetChartArray* doc)
{
    return WithSheet<-1>(doc, sheet, &CSheetChart::GetCurChart);
}

int GetTopChartIndex(int sheet, CSheetChartArray* doc)
{
    // The topmost chart is the last in the stacking order: with three charts, position 2 is read.
    // An empty sheet asks for position -1.
    return WithSheet<-1>(doc, sheet, [](CSheetChart& s) { return s.GetZOrderAt(s.GetCount() - 1); });
}
