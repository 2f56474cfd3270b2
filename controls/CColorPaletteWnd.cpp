/*
 * Hosts a palette control in a window: it paints the control through an off-screen buffer, feeds
 * it the mouse while the button is held, and passes its pick on to the owner. The control exists
 * only from the end of a successful Create until destruction, so the handlers that use it test
 * m_control first. A pick makes two hops: WM_COLOR_SELECTED reaches this window, whose handler
 * posts it again to the owner with this window's handle.
 */
#include "controls/CColorPaletteWnd.h"

#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CPaintDC.h"
#include "controls/CSysColorCache.h"
#include "controls/ColorSelected.h"

BEGIN_MESSAGE_MAP(CColorPaletteWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_GETDLGCODE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_COLOR_SELECTED, &CColorPaletteWnd::OnColorSelected)
END_MESSAGE_MAP()

CColorPaletteWnd::~CColorPaletteWnd()
{
    // Destruction sends messages, which must find this object whole and nothing left to report.
    m_control.reset();
    DestroyWindow();
}

bool CColorPaletteWnd::Create(DWORD style, const CRect& rect, CWnd* owner, UINT id, COLORREF initial, bool popup)
{
    const LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    if (!CreateEx(0, windowClass, L"CColorPaletteWnd", style, rect, owner, id))
        return false;

    m_hOwner = owner->GetSafeHwnd();
    // The control is made only once the window exists, because its layout needs the real client
    // area. A WM_SIZE that arrives during creation therefore finds no control and is passed over.
    m_control.emplace().Init(this, initial, GetClientRect(), popup);
    Invalidate();
    UpdateWindow();
    return true;
}

void CColorPaletteWnd::SelectCurrent()
{
    if (m_control)
        m_control->Select(m_control->GetCurrentColor());
}

BOOL CColorPaletteWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased. OnPaint covers the client area from its buffer, so erasing
    // here would only add flicker.
    return TRUE;
}

void CColorPaletteWnd::OnPaint()
{
    // Constructed before the test for a control: it validates the update region, without which
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_control)
        return;

    CMemoryDC buffer(dc, GetClientRect().Size());
    m_control->Draw(buffer);
    buffer.CopyTo(dc, CPoint());
}

void CColorPaletteWnd::OnSize(UINT, int width, int height)
{
    Default();
    if (m_control)
        m_control->OnSize(CRect(0, 0, width, height));
}

void CColorPaletteWnd::OnLButtonDown(UINT flags, CPoint point)
{
    // The capture keeps the moves coming when the pointer leaves the window, and it is also the
    // sign by which OnMouseMove knows that a drag is on. It must be set before the call below, or
    // the press itself would not move the frame.
    SetCapture();
    SetFocus();
    OnMouseMove(flags, point);
}

void CColorPaletteWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_control && HasCapture())
        m_control->TrackMouse(point.x, point.y);
}

void CColorPaletteWnd::OnLButtonUp(UINT, CPoint point)
{
    if (HasCapture())
        ReleaseCapture();
    if (m_control)
        m_control->OnLButtonUp(point.x, point.y);
}

void CColorPaletteWnd::OnLButtonDblClk(UINT, CPoint)
{
    // With CS_DBLCLKS the second press of a double click arrives here and not in OnLButtonDown, so
    // it starts no capture and no tracking.
    SetFocus();
}

UINT CColorPaletteWnd::OnGetDlgCode()
{
    // Tab is left to the dialog, so that the focus can move on after a pick with the mouse.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CColorPaletteWnd::OnSysColorChange()
{
    CSysColorCache::Instance().UpdateSysColors();
    Invalidate();
}

LRESULT CColorPaletteWnd::OnColorSelected(WPARAM color, LPARAM)
{
    // Posted, not sent: the owner of a drop-down answers by deleting this object.
    ::PostMessageW(m_hOwner, WM_COLOR_SELECTED, color, reinterpret_cast<LPARAM>(m_hWnd));
    return 0;
}
