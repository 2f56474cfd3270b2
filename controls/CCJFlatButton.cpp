/*
 * Paints an icon button whose edge depends on a hot flag, which a mouse move sets and the leave
 * message clears, each with a repaint.
 */
#include "controls/CCJFlatButton.h"

#include "classlib/gdi/CDC.h"

IMPLEMENT_DYNAMIC(CCJFlatButton, CButton)

BEGIN_MESSAGE_MAP(CCJFlatButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void CCJFlatButton::SetIcon(HICON icon, CSize size)
{
    m_hIcon = icon;
    m_sizeIcon = size;
    Invalidate(FALSE);
}

void CCJFlatButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC dc(item->hDC);
    const CRect face(item->rcItem);
    const bool pressed = item->itemState & ODS_SELECTED;
    const bool disabled = item->itemState & ODS_DISABLED;

    dc.FillSolidRect(face, GetSysColor(COLOR_BTNFACE));
    if (pressed || (m_bHot && !disabled))
        dc.DrawEdge(face, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);

    const int shift = pressed ? 1 : 0;
    // A 16-pixel icon on a 24-pixel face starts at 12 - 8 = 4, or at 5 while pressed, so it seems
    // to sink with the edge.
    const CPoint corner = face.CenterPoint() + CSize(shift - m_sizeIcon.cx / 2, shift - m_sizeIcon.cy / 2);
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(m_hIcon), 0, corner.x, corner.y, m_sizeIcon.cx,
               m_sizeIcon.cy, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
}

void CCJFlatButton::OnMouseMove(UINT /*flags*/, CPoint /*point*/)
{
    if (!m_bHot)
    {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_hWnd, 0};
        // Windows reports one leave per request, so each entry asks again; if the request fails,
        // the flag stays false and the next move retries.
        m_bHot = TrackMouseEvent(&leave);
        Invalidate(FALSE);
    }
    Default();
}

void CCJFlatButton::OnMouseLeave()
{
    m_bHot = false;
    Invalidate(FALSE);
    Default();
}
