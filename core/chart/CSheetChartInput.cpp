// Which of a sheet's charts gets which message.

#include "core/chart/CSheetChart.h"

#include "core/chart/CChart.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CChartSeries.h"

#include <algorithm>
#include <ranges>

namespace
{
// Stands for a miss both in what PointAtPos returns and in what GetPointSeries hands out.
constexpr int kNoPoint = -1;

/// The first series of a selected chart that has a point at a position in the window, and that point.
std::pair<int, int> FindSeriesPoint(const CChart& chart, CPoint position)
{
    if (chart.m_nHit != CHART_HIT_NONE && chart.m_pFrame && chart.WindowRect().PtInRect(position))
    {
        for (int series = 0; series < chart.m_pFrame->GetSeriesCount(); ++series)
        {
            // Series measure from the chart's corner: position (120, 80) in a chart with its
            // origin at (100, 50) is looked up as (20, 30).
            const int point = chart.m_pFrame->GetSeries(series)->PointAtPos(position - chart.m_ptOrigin);
            if (point != kNoPoint)
                return {series, point};
        }
    }
    // Series 0 is also a real series, so callers must test the point and not the series.
    return {0, kNoPoint};
}
} // namespace

CChart* CSheetChart::TopMostChartAt(CPoint point) const
{
    // From the end of the order, which is the top, so that of two overlapping charts the one in
    // front gets the message.
    for (const int index : m_zOrder | std::views::reverse)
    {
        if (ChartAt(index).WindowRect().PtInRect(point))
            return &ChartAt(index);
    }
    return nullptr;
}

void CSheetChart::RoutePress(MouseHandler handler, UINT flags, CPoint point)
{
    // Comes before the search, so a press on empty space also clears the selection.
    DeselectAll();
    CChart* chart = TopMostChartAt(point);
    if (!chart)
        return;
    if (CChart* top = TopChart(); top != chart)
    {
        // The press lies outside the top chart, whose elements lose their selection by it. It comes without buttons, so
        // that a label sticking out of that chart starts no drag.
        (top->*handler)(0, point);
        // The handler may have selected something in the old top chart, so its selection is
        // cleared once more.
        top->m_nHit = CHART_HIT_NONE;
    }
    (chart->*handler)(flags, point);
    // Looked up only now, because the handler may have run a message loop that changed the list
    // and its indices.
    if (const int index = IndexOf(*chart); index >= 0)
    {
        // A press on the chart that is already on top changes nothing worth saving. With the order
        // 2, 0, 1 a press on chart 0 gives 2, 1, 0 and marks the sheet as changed.
        if (index != GetCurChart())
            m_bRearranged = true; // records are saved bottom first
        SetTopLevel(PositionOf(index));
    }
}

void CSheetChart::RouteToChartAt(MouseHandler handler, UINT flags, CPoint point)
{
    // Releases and double clicks neither change the selection here nor restack; only presses do
    // that.
    if (CChart* chart = TopMostChartAt(point))
        (chart->*handler)(flags, point);
}

void CSheetChart::OnLButtonDown(UINT flags, CPoint point)
{
    RoutePress(&CChart::OnLButtonDown, flags, point);
}

void CSheetChart::OnRButtonDown(UINT flags, CPoint point)
{
    RoutePress(&CChart::OnRButtonDown, flags, point);
}

void CSheetChart::OnLButtonUp(UINT flags, CPoint point)
{
    RouteToChartAt(&CChart::OnLButtonUp, flags, point);
}

void CSheetChart::OnRButtonUp(UINT flags, CPoint point)
{
    RouteToChartAt(&CChart::OnRButtonUp, flags, point);
}

void CSheetChart::OnLButtonDblClk(UINT flags, CPoint point)
{
    RouteToChartAt(&CChart::OnLButtonDblClk, flags, point);
}

void CSheetChart::OnMouseMove(UINT flags, CPoint point)
{
    // A move is not limited to the chart under the pointer. The count is read again each round, in
    // case a handler changes the list.
    for (int position = 0; position < GetCount(); ++position)
        ChartAt(GetZOrderAt(position)).OnMouseMove(flags, point);
}

void CSheetChart::OnKeyDown(UINT key)
{
    CChart* top = TopChart();
    // Only a chart selected as a whole is deleted; with one of its parts selected, the key does
    // nothing here.
    if (key != VK_DELETE || !top || top->m_nHit != CHART_HIT_CHARTAREA)
        return;
    // `top` is destroyed by this call, so the chart below it has to be fetched anew.
    DeleteForUser(*top);
    // Pressing the key again removes the next one.
    if (CChart* next = TopChart())
        next->m_nHit = CHART_HIT_CHARTAREA;
}

bool CSheetChart::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CChart* top = TopChart();
    return top && top->OnSetCursor(window, hitTest, message);
}

void CSheetChart::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CChart* top = TopChart();
    // The chart only reports that it wants to go. It is deleted here, after its own handler has
    // returned, so that no member function is still running on a destroyed object.
    if (top && top->OnCommand(wParam, lParam) == CommandResult::DeleteChart)
        DeleteForUser(*top);
}

void CSheetChart::PreTranslateMessage(MSG* message)
{
    if (CChart* top = TopChart())
        top->PreTranslateMessage(message);
}

void CSheetChart::OnKillFocus()
{
    CChart* top = TopChart();
    if (top && !top->IsEditingTitle())
        top->OnKillFocus();
}

void CSheetChart::ChartGuide()
{
    if (CChart* top = TopChart())
        top->RunWizard();
}

void CSheetChart::DeselectAll()
{
    for (const auto& chart : m_charts)
        chart->m_nHit = CHART_HIT_NONE;
}

bool CSheetChart::IsActive() const
{
    const CChart* top = TopChart();
    return top && top->m_nHit != CHART_HIT_NONE;
}

bool CSheetChart::IsModified() const
{
    // A deleted chart leaves no record behind that could carry a modified flag, hence the sheet's
    // own one. Charts without data do not count.
    return m_bRearranged || std::ranges::any_of(m_charts, [](const auto& chart) {
               return chart->m_pData && (chart->m_pData->m_bModified || chart->AwaitsHostPlace());
           });
}

void CSheetChart::GetPointSeries(CPoint position, int& point, int& series, int& chart) const
{
    for (const int index : m_zOrder | std::views::reverse)
    {
        chart = index;
        // After a miss on every chart, `chart` is left at the bottom one and `series` at 0, so
        // only `point` tells whether anything was found.
        std::tie(series, point) = FindSeriesPoint(ChartAt(index), position);
        if (point != kNoPoint)
            return;
    }
}
