/*
 * Turns mouse input and commands into selection and action on the frame's elements. A press clears
 * the old selection, looks for a title or label, then for an element, and only then does a plain
 * left press go to the elements, where it may start a drag. Releases and double clicks go through
 * the elements in list order, while a command stops at the first that returns true. Position 0 of
 * the list has to be the plot area, as several loops here rely on it.
 */
#include "elements/frame/CChartFrame.h"

#include "core/chart/CChart.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/frame/CChartOutFrame.h"
#include "elements/series/CChartSeries.h"
#include "resources/ResourceIds.h"

#include <algorithm>

bool CChartFrame::HitTest(CPoint point)
{
    return GetPlotRect(PlotRect::Layout).PtInRect(point);
}

void CChartFrame::OnButtonDown(UINT nFlags, CPoint point)
{
    CChart& chart = Chart();
    DeselectAll();

    // A press outside the chart comes only to deselect it, even where a title sticks out.
    if (chart.m_nHit != CHART_HIT_NONE && !chart.IsTitleOrLegendHit())
        HitTestTitles(point, false);
    if (chart.m_nHit == CHART_HIT_PLOT)
        SelectElement(point);
    else if (chart.m_nHit != CHART_HIT_PLOTTEXT)
        return;

    // The comparison is exact: with Shift or Ctrl held nFlags has more bits, and the press then
    // only selects.
    if (nFlags == MK_LBUTTON)
    {
        for (CChartFrameElement* element : Elements())
            element->OnLButtonDown(nFlags, point);
    }
}

void CChartFrame::DeselectAll()
{
    for (const auto& element : m_elements)
        element->Deselect();
    DeselectTitles();
}

void CChartFrame::DeselectTitles()
{
    for (const auto& element : m_elements)
        element->DeselectTitles();
}

// The first text that answers ends the search, so where texts overlap the category axis wins over
// the value axis, and both win over the series.
bool CChartFrame::HitTestTitles(CPoint point, bool testOnly)
{
    if (m_pCategoryAxis && m_pCategoryAxis->HitTestTitles(point, testOnly))
        return true;
    if (m_pValueAxis && m_pValueAxis->HitTestTitles(point, testOnly))
        return true;
    for (int series = 0; series < m_nSeriesCount; ++series)
    {
        if (GetSeries(series)->HitTestTitles(point, testOnly))
            return true;
    }
    return false;
}

void CChartFrame::SelectElement(CPoint point)
{
    const bool onHandle = m_pPlotArea->IsOnHandle(point);
    if (!(onHandle && m_pPlotArea->m_bSelectedBefore))
    {
        // Goes from the last drawn element down to position 1; the plot area is judged after the
        // loop. The break leaves the elements below the hit one as DeselectAll left them.
        for (int position = m_elements.GetUpperBound(); position > 0; --position)
        {
            CChartFrameElement& element = *m_elements[position];
            element.m_bSelected = element.HitTest(point);
            if (element.m_bSelected)
                break;
        }
    }
    // Has to follow the loop, because the plot area gives way to an element that was selected
    // there.
    m_pPlotArea->m_bSelected = m_pPlotArea->HitTest(point) || (onHandle && !IsElementSelected());
    // Kept apart from m_bSelected, which DeselectAll clears at the start of a press, before
    // SelectElement could look at it.
    m_pPlotArea->m_bSelectedBefore = m_pPlotArea->m_bSelected;
}

bool CChartFrame::IsPlotSelected() const
{
    return m_pPlotArea->m_bSelected;
}

bool CChartFrame::IsElementSelected() const
{
    // Starts behind the plot area, so the list must not be empty here.
    return std::any_of(m_elements.begin() + 1, m_elements.end(),
                       [](const auto& element) { return element->m_bSelected; });
}

void CChartFrame::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!Data().IsEmpty())
        OnButtonDown(nFlags, point);
}

void CChartFrame::OnLButtonUp(UINT nFlags, CPoint windowPoint)
{
    for (CChartFrameElement* element : Elements())
        element->OnLButtonUp(nFlags, windowPoint);
}

void CChartFrame::OnRButtonUp(UINT nFlags, CPoint windowPoint)
{
    if (Data().IsEmpty())
        return;
    for (CChartFrameElement* element : Elements())
        element->OnRButtonUp(nFlags, windowPoint);
}

void CChartFrame::OnLButtonDblClk(UINT nFlags, CPoint windowPoint)
{
    for (CChartFrameElement* element : Elements())
        element->OnLButtonDblClk(nFlags, windowPoint);
}

bool CChartFrame::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return m_pPlotArea->OnSetCursor(pWnd, nHitTest, message);
}

bool CChartFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return std::ranges::any_of(Elements(),
                               [&](CChartFrameElement* element) { return element->OnCommand(wParam, lParam); });
}

CString CChartFrame::GetTipText()
{
    const CPoint point = CursorIn(Chart().m_pWnd) - GetChartOrigin();
    // Unlike the selection loop this one includes position 0; the plot area's name is the answer
    // when no element has a text.
    for (int position = m_elements.GetUpperBound(); position >= 0; --position)
    {
        if (CString text = m_elements[position]->GetTipText(point); !text.IsEmpty())
            return text;
    }
    return LoadText(IDS_PLOT_AREA);
}
