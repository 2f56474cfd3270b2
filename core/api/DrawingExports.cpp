// Drawing, geometry and stacking order.

#include "core/api/Entry.h"

// Without a device context nothing is drawn, and nothing is read: a re-read that was asked for waits for a real draw.

void DrawChart(int chart, CDC* dc, int sheet, CSheetChartArray* doc)
{
    if (dc)
        WithSheet(doc, sheet, [&](CSheetChart& s) { s.DrawChart(chart, dc); });
}

void DrawAllChart(CDC* dc, int sheet, CSheetChartArray* doc)
{
    if (dc)
        WithSheet(doc, sheet, [&](CSheetChart& s) { s.DrawAllChart(dc); });
}

void RefreshChart(int chart, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.RefreshChart(chart); });
}

void SetChartRect(int chart, const RECT* rect, int sheet, CSheetChartArray* doc, BOOL maximized)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) {
        // A chart that does not exist ends the call before the rectangle is checked, so a null
        // rectangle matters only for a chart that is there.
        if (!s.FindChart(chart))
            return;
        Require(rect);
        s.SetChartRect(chart, HostRect(rect->left, rect->top, rect->right, rect->bottom), maximized);
    });
}

void GetChartRect(int chart, RECT* rect, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) {
        // For a missing chart the host's rectangle is left untouched. A caller that cannot be sure
        // of the chart should fill it beforehand, or it will read whatever was there.
        if (!s.FindChart(chart))
            return;
        Require(rect);
        s.GetChartRect(chart, *rect);
    });
}

BOOL IsMaximize(int chart, int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, [&](CSheetChart& s) { return s.IsMaximize(chart); });
}

void SetDCOrg(int x, int y, int sheet, CSheetChartArray* doc)
{
    // The origin goes through HostPoint, just as the point in PtInChart does, so the host gives
    // both in the same terms.
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SetDCOrg(HostPoint(x, y)); });
}

BOOL PtInChart(int x, int y, int sheet, CSheetChartArray* doc)
{
    return WithSheet(doc, sheet, [&](CSheetChart& s) { return s.PtInChart(HostPoint(x, y)); });
}

void SetPreviewMode(BOOL preview, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SetPreviewMode(preview); });
}

void SetMaxCellArea(int left, int top, int right, int bottom, int sheet, CSheetChartArray* doc)
{
    // The four sides pass through HostRect, as they do in SetChartRect, so the limit and the chart
    // rectangles are built in the same way and can be compared.
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SetMaxCellArea(HostRect(left, top, right, bottom)); });
}

void EraseTrackerHandle(int sheet, CSheetChartArray* doc)
{
    // Acts on the whole sheet and takes no chart index, so it cannot be used to deselect a single
    // chart.
    WithSheet(doc, sheet, &CSheetChart::DeselectAll);
}

void SetTopLevel(int position, int sheet, CSheetChartArray* doc)
{
    // The position is handed on as it comes, without a range check, so what happens to one outside
    // the stacking order is decided by CSheetChart. The same holds for SetBottomLevel.
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SetTopLevel(position); });
}

void SetBottomLevel(int position, int sheet, CSheetChartArray* doc)
{
    WithSheet(doc, sheet, [&](CSheetChart& s) { s.SetBottomLevel(position); });
}
