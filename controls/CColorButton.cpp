/*
 * Shows a colour swatch beside a combo-style arrow and lets the user pick another colour from a
 * popup palette. A click or key creates the popup, whose pick arrives later as WM_COLOR_SELECTED;
 * that handler drops the popup, stores the colour and tells the parent. While m_pPopup is set, the
 * button is drawn pushed and focused. UpdateSize sets the arrow's rectangle for DrawItem, so it
 * runs on subclassing and on creation.
 */
#include "controls/CColorButton.h"

#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CPaintDC.h"
#include "classlib/window/CDataExchange.h"
#include "controls/CSysColorCache.h"
#include "elements/paint/Stroke.h"

#include <algorithm>

namespace
{
constexpr CSize kPopupSize(160, 120);
constexpr CRect kSwatchMargins(4, 2, 4, 2);
constexpr int kMinArrowInEdges = 5;

CSize EdgeSize()
{
    return CSize(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
}
} // namespace

IMPLEMENT_DYNCREATE(CColorButton, CButton)

BEGIN_MESSAGE_MAP(CColorButton, CButton)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_CONTROL_REFLECT(BN_CLICKED, &CColorButton::OnClicked)
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_COLOR_SELECTED, &CColorButton::OnColorSelected)
END_MESSAGE_MAP()

void CColorButton::PreSubclassWindow()
{
    ModifyStyle(0, BS_OWNERDRAW);
    UpdateSize();
}

int CColorButton::OnCreate(LPCREATESTRUCT)
{
    const int result = static_cast<int>(Default());
    UpdateSize();
    return result;
}

void CColorButton::UpdateSize()
{
    const CSize edge = EdgeSize();
    const int arrow = std::max<int>({GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYVTHUMB),
                                     kMinArrowInEdges * edge.cx, kMinArrowInEdges * edge.cy});
    // With an arrow of 17 and edges of 2, the width is at least 38 and the height 21; in a button
    // 60 wide the arrow spans 41 to 58.
    const int width = std::max<int>(GetWindowRect().Width(), 2 * (arrow + edge.cx));
    const int height = arrow + 2 * edge.cy;

    m_rectArrow = CRect(CPoint(width - edge.cx - arrow, edge.cy), CSize(arrow, arrow));
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CColorButton::OnEraseBkgnd(CDC*)
{
    // Claims that the background is erased, since OnPaint covers the whole client area from a
    // buffer and erasing first would flicker.
    return TRUE;
}

void CColorButton::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    CMemoryDC buffer(dc, client.Size());
    buffer.FillSolidRect(client, CSysColorCache::Instance().m_crWindowFrame);
    // A button given a device context in wParam paints into that one, so the picture lands in the
    // buffer before it is copied.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
    buffer.CopyTo(dc, CPoint());
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC dc(item->hDC);
    const bool dropped = m_pPopup != nullptr;
    const bool pushed = dropped || (item->itemState & ODS_SELECTED);
    const bool disabled = item->itemState & ODS_DISABLED;
    dc.DrawFrameControl(m_rectArrow, DFC_SCROLL,
                        DFCS_SCROLLCOMBOBOX | (pushed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
    dc.DrawEdge(item->rcItem, EDGE_SUNKEN, BF_RECT);

    CRect field = item->rcItem;
    field.DeflateRect(EdgeSize());
    // The edge is already off, so in a button 60 wide the field shrinks from 2..58 to 2..41, where
    // the arrow begins.
    field.right -= m_rectArrow.Width();
    DrawSwatch(dc, field, dropped || (item->itemState & ODS_FOCUS));
}

void CColorButton::DrawSwatch(CDC& dc, const CRect& field, bool focused) const
{
    const CRect swatch = field - kSwatchMargins;
    const COLORREF frame = focused ? kWhite : kBlack;
    dc.FillSolidRect(field, kWhite);
    dc.FillSolidRect(swatch, m_color);
    dc.Draw3dRect(swatch, frame, frame);
    if (focused)
        dc.DrawFocusRect(swatch);
}

void CColorButton::OnClicked()
{
    m_pPopup = std::make_unique<CPopupColorPaletteWnd>();
    if (!m_pPopup->Create(WS_POPUP | WS_VISIBLE, GetWindowRect(), this, m_color, kPopupSize))
        m_pPopup.reset();
    Invalidate(FALSE);
}

void CColorButton::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_SPACE || key == VK_DOWN)
        OnClicked();
    else
        Default();
}

UINT CColorButton::OnGetDlgCode()
{
    // Without DLGC_WANTARROWS a dialog would use the down arrow to move the focus, and OnKeyDown
    // would not see it.
    return DLGC_BUTTON | DLGC_WANTARROWS;
}

LRESULT CColorButton::OnColorSelected(WPARAM color, LPARAM palette)
{
    // The pick was posted, so a later click may have replaced its drop-down by one that is still in use.
    if (m_pPopup && m_pPopup->GetSafeHwnd() == reinterpret_cast<HWND>(palette))
        m_pPopup.reset();

    SetColor(static_cast<COLORREF>(color));
    // Sent after the colour is stored, so a parent that calls GetColor gets the new one; lParam
    // now holds the control's id, not the palette's handle.
    GetParent()->SendMessage(WM_COLOR_SELECTED, color, GetDlgCtrlID());
    Invalidate(FALSE);
    return 1;
}

void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& color)
{
    auto& button = dynamic_cast<CColorButton&>(*CWnd::Lookup(exchange->PrepareCtrl(id)));
    if (exchange->m_bSaveAndValidate)
        color = button.GetColor();
    else
        button.SetColor(color);
}
