/*
 * Gives the elements of a plot their shared behaviour: a region-based hit test, handles, the menu
 * on a right click and the clear command. The selection flag, which the frame sets on a press,
 * decides whether handles, menu and clear apply. Hidden elements cannot be hit.
 */
#include "elements/frame/CChartFrameElement.h"

#include "core/chart/CChart.h"
#include "elements/PopupMenu.h"
#include "elements/frame/CChartFrame.h"

CChartFrameElement::CChartFrameElement(CChartFrame& frame, ElementKind kind) : m_frame(frame), m_kind(kind) {}

CChart& CChartFrameElement::Chart() const
{
    return m_frame.Chart();
}

CChartData& CChartFrameElement::Data() const
{
    return m_frame.Data();
}

void CChartFrameElement::DrawTracker()
{
    CChartDC& dc = *m_frame.GetChartDC();
    if (m_bSelected && dc.GetSafeHdc() && Chart().ShowsHandles())
        DrawHandles(dc);
}

bool CChartFrameElement::HitTest(CPoint point)
{
    if (!IsVisible())
        return false;
    BuildHitRegion();
    const bool hit = m_hitRegion.PtInRegion(point);
    // Emptied for the next test, because AddToHitRegion unites each rectangle with what the region
    // already holds.
    m_hitRegion.DeleteObject();
    return hit;
}

void CChartFrameElement::AddToHitRegion(const CRect& rect)
{
    const CRgn part(rect);
    m_hitRegion.CombineRgn(&m_hitRegion, &part, RGN_OR);
}

CString CChartFrameElement::GetTipText(CPoint /*point*/)
{
    return {};
}

void CChartFrameElement::OnRButtonUp(UINT /*nFlags*/, CPoint windowPoint)
{
    if (m_bSelected)
        OnContextMenu(windowPoint);
}

void CChartFrameElement::ShowFormatMenu(CPoint windowPoint, UINT formatTextId, UINT formatCommand,
                                        UINT clearCommand) const
{
    ShowPopupMenu(Chart().m_pWnd, windowPoint, TPM_RIGHTALIGN,
                  {FormatItem(formatTextId, formatCommand), kMenuSeparator, ClearItem(clearCommand)});
}

bool CChartFrameElement::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    if (LOWORD(wParam) == ID_CHART_CLEAR && m_bSelected)
    {
        SetVisible(false);
        Data().m_bModified = true;
    }
    // The repaint is asked for whatever the command was, so an override that has changed the data
    // itself can leave it to this call.
    Chart().Invalidate();
    return false;
}
