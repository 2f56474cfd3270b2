// The chart type, and which parts of a chart are shown.

#include "core/api/Entry.h"

// Takes the type before the chart, while SetDrawMode takes the chart before the type. Both are
// integers, so swapped arguments compile without an error.
BOOL SetChartType(DWORD type, int chart, int sheet, CSheetChartArray* doc)
{
    return WithChart(doc, sheet, chart, [&](CChart& c) { return c.SetChartType(type); });
}

void SetDrawMode(int chart, DWORD type, int sheet, CSheetChartArray* doc)
{
    // Makes the same change as SetChartType but drops its result, so the host cannot learn from
    // this call whether the type was accepted.
    IfChart(doc, sheet, chart, [&](CChart& c) { c.SetChartType(type); });
}

DWORD GetChartType(int chart, int sheet, CSheetChartArray* doc)
{
    // The return type is unsigned, so a result of -1 reaches the host as 0xFFFFFFFF.
    return WithData<-1>(doc, sheet, chart, &CChartData::m_dwType);
}

void ShowChartTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    // The comparison turns every nonzero BOOL into true, so a host that passes 2 also shows the
    // title. The action only stores the flag and asks for no repaint itself.
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_title.bShow = show != FALSE; });
}

void ShowXAxisTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisX.title.bShow = show != FALSE; });
}

void ShowYAxisTitle(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisY.title.bShow = show != FALSE; });
}

void ShowXAxis(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    // Assigned without the comparison that the titles use, so the conversion is left to the type
    // of the field.
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisX.bVisible = show; });
}

void ShowYAxis(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisY.bVisible = show; });
}

void ShowXGrid(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    // The grid has a flag of its own beside the visibility of the axis, so setting one leaves the
    // other as it was.
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisX.bShowGrid = show; });
}

void ShowYGrid(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_axisY.bShowGrid = show; });
}

void ShowLegend(BOOL show, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.m_bShowLegend = show != FALSE; });
}
