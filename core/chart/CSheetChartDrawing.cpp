// Drawing a sheet's charts, and where they stand in the host's window.

#include "core/chart/CSheetChart.h"

#include "core/chart/CChart.h"
#include "elements/frame/CLimitRectTracker.h"

#include <algorithm>
#include <utility>

void CSheetChart::DrawChart(int index, CDC* dc)
{
    // An index without a chart is skipped silently, whereas a chart that exists but has no data
    // brings up a message box. That box runs a message loop, so a caller must not hold an iterator
    // into the list across this call.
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
    // One chart's request is raised to all before the first draw: flags of false, true, false
    // become true for all three, so charts in one pass do not mix old and new values.
    const bool reload = std::ranges::any_of(m_charts, [](const auto& chart) { return chart->m_requests.reload; });
    for (const auto& chart : m_charts)
        chart->m_requests.reload = reload;
    // By position, as the message box of a chart without data lets the list change.
    for (int position = 0; position < GetCount(); ++position)
        DrawChart(GetZOrderAt(position), dc);
    if (reload)
    {
        // Cleared only after the last draw, so that charts drawn late in the pass still find the
        // request.
        for (const auto& chart : m_charts)
            chart->m_requests.reload = false;
    }
}

void CSheetChart::RefreshChart(int index)
{
    // Only an empty sheet is forgiven here; with charts present, an index that does not exist
    // raises.
    if (GetCount() > 0)
        ChartAt(index).RefreshChart();
}

void CSheetChart::SetChartRect(int index, const CRect& rect, bool maximize)
{
    CChart* chart = FindChart(index);
    if (!chart || !chart->m_pData || !IsLargeEnough(rect.Size()))
        return;
    // Leaving the maximized state takes a call of its own: it clears the flag and drops `rect`,
    // and the next call sets a place.
    if (chart->m_hostPlace.maximized && !chart->m_pData->m_bAutoLayout)
    {
        chart->m_hostPlace.maximized = false;
        return;
    }
    chart->m_ptOrigin = rect.TopLeft();
    // A chart that has not been drawn yet, such as a loaded one, has no tracker: it takes the place from a new one.
    if (!chart->m_pTracker)
        chart->InitTracker();
    chart->m_pTracker->m_rect = rect;
    chart->m_hostPlace = {.awaited = true, .maximized = maximize};
}

void CSheetChart::GetChartRect(int index, RECT& rect) const
{
    const CChart* chart = FindChart(index);
    // The tracker's rectangle wins once there is one. Before that the stored one is moved by its
    // origin: (0, 0, 400, 300) at (50, 20) gives (50, 20, 450, 320). Without either, `rect` keeps
    // what the caller put in.
    if (chart && chart->m_pTracker)
        rect = chart->m_pTracker->m_rect;
    else if (chart && chart->m_pData)
        rect = chart->m_pData->m_rcChart + chart->m_pData->m_ptOrg;
}

bool CSheetChart::IsMaximize(int index) const
{
    const CChart* chart = FindChart(index);
    return chart && chart->m_hostPlace.maximized;
}

void CSheetChart::SetDCOrg(CPoint origin)
{
    for (const auto& chart : m_charts)
    {
        // Old origin minus new: going from (0, 0) to (0, 100) gives (0, -100), which moves the
        // tracker up by 100. The new origin is stored even for a chart whose tracker stays put.
        const CPoint shift = std::exchange(chart->m_ptDCOrg, origin) - origin;
        if (chart->m_pTracker && chart->IsDrawn() && !chart->IsPreview())
        {
            chart->m_pTracker->m_rect += shift;
            if (chart->m_rectTrack)
                *chart->m_rectTrack += shift;
        }
    }
}

bool CSheetChart::PtInChart(CPoint point) const
{
    return std::ranges::any_of(
        m_charts, [point](const auto& chart) { return chart->IsDrawn() && chart->WindowRect().PtInRect(point); });
}

void CSheetChart::SetPreviewMode(bool preview)
{
    for (const auto& chart : m_charts)
        chart->m_mode = preview ? ChartMode::HostPreview : ChartMode::Live;
}

void CSheetChart::SetMaxCellArea(const CRect& limit)
{
    for (const auto& chart : m_charts)
    {
        // Kept in the chart as well, since a chart may not have a tracker yet.
        chart->m_rectLimit = limit;
        if (chart->m_pTracker)
            chart->m_pTracker->m_rectLimit = limit;
    }
}
