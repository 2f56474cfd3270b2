// Drawing a sheet's charts, and where they stand in the host's window.

#include "core/chart/CSheetChart.h"

#include "core/chart/CChart.h"
#include "elements/frame/CLimitRectTracker.h"

#include <algorithm>
#include <utility>

void CSheetChart::DrawChart(int index, CDC* dc)
{
    CChart* chart = FindChart(index);
    if (!chart)
        return;
    if (!chart->m_pData)
    {
        AfxMessageBox(L"Please Init Chart firstly!", MB_OK);
        return;
    }
    chart->m_pDC = dc;
    chart->Draw();
}

void CSheetChart::DrawAllChart(CDC* dc)
{
    const bool reload = std::ranges::any_of(m_charts, [](const auto& chart) { return chart->m_bReload; });
    for (const auto& chart : m_charts)
        chart->m_bReload = reload;
    // By position, as the message box of a chart without data lets the list change.
    for (int position = 0; position < GetCount(); ++position)
        DrawChart(GetZOrderAt(position), dc);
    if (reload)
    {
        for (const auto& chart : m_charts)
            chart->m_bReload = false;
    }
}

void CSheetChart::RefreshChart(int index)
{
    if (GetCount() > 0)
        ChartAt(index).RefreshChart();
}

void CSheetChart::SetChartRect(int index, const CRect& rect, bool maximize)
{
    CChart* chart = FindChart(index);
    if (!chart || !chart->m_pData || !IsLargeEnough(rect.Size()))
        return;
    if (chart->m_bMaximized && !chart->m_pData->m_bAutoLayout)
    {
        chart->m_bMaximized = false;
        return;
    }
    chart->m_ptOrigin = rect.TopLeft();
    // A chart that has not been drawn yet, such as a loaded one, has no tracker: it takes the place from a new one.
    if (!chart->m_pTracker)
        chart->InitTracker();
    chart->m_pTracker->m_rect = rect;
    chart->m_bPlacedByHost = true;
    chart->m_bMaximized = maximize;
}

void CSheetChart::GetChartRect(int index, RECT& rect) const
{
    const CChart* chart = FindChart(index);
    if (chart && chart->m_pTracker)
        rect = chart->m_pTracker->m_rect;
    else if (chart && chart->m_pData)
        rect = chart->m_pData->m_rcChart + chart->m_pData->m_ptOrg;
}

bool CSheetChart::IsMaximize(int index) const
{
    const CChart* chart = FindChart(index);
    return chart && chart->m_bMaximized;
}

void CSheetChart::SetDCOrg(CPoint origin)
{
    for (const auto& chart : m_charts)
    {
        const CPoint shift = std::exchange(chart->m_ptDCOrg, origin) - origin;
        if (chart->m_pTracker && chart->m_bDrawn && !chart->m_bPreview)
        {
            chart->m_pTracker->m_rect += shift;
            chart->m_rectTrack += shift;
        }
    }
}

bool CSheetChart::PtInChart(CPoint point) const
{
    return std::ranges::any_of(
        m_charts, [point](const auto& chart) { return chart->m_bDrawn && chart->WindowRect().PtInRect(point); });
}

void CSheetChart::SetPreviewMode(bool preview)
{
    for (const auto& chart : m_charts)
        chart->m_bPreview = preview;
}

void CSheetChart::SetMaxCellArea(const CRect& limit)
{
    for (const auto& chart : m_charts)
    {
        chart->m_rectLimit = limit;
        if (chart->m_pTracker)
            chart->m_pTracker->m_rectLimit = limit;
    }
}
