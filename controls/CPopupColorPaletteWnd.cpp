/*
 * Opens the palette as a popup beside an anchor and turns loss of activation, Escape and a close
 * request into a report of the framed colour. These can follow one another, as hiding an active
 * window also deactivates it. The control is therefore created in its drop-down mode, which lets
 * only one pick through.
 */
#include "controls/CPopupColorPaletteWnd.h"

CPoint DropDownOrigin(const CRect& anchor, CSize size, const CRect& workArea)
{
    // Each axis flips on its own. With a work area that ends at 1000, an anchor from 900 to 980
    // and a width of 150, 900 + 150 passes the edge, so the left side becomes 980 - 150 = 830.
    return CPoint(anchor.left + size.cx >= workArea.right ? anchor.right - size.cx : anchor.left,
                  anchor.bottom + size.cy >= workArea.bottom ? anchor.top - size.cy : anchor.bottom);
}

BEGIN_MESSAGE_MAP(CPopupColorPaletteWnd, CColorPaletteWnd)
    ON_WM_ACTIVATE()
    ON_WM_KEYDOWN()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

bool CPopupColorPaletteWnd::Create(DWORD style, const CRect& anchor, CWnd* owner, COLORREF initial, CSize clientSize)
{
    style |= WS_POPUP;
    CRect rect(CPoint(), clientSize);
    AdjustWindowRectEx(rect, style, FALSE, 0);

    CRect workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    rect.MoveToXY(DropDownOrigin(anchor, rect.Size(), workArea));

    if (!CColorPaletteWnd::Create(style, rect, owner, 0, initial, true))
        return false;
    SetFocus();
    return true;
}

void CPopupColorPaletteWnd::OnActivate(UINT state, CWnd*, BOOL)
{
    Default();
    if (state == WA_INACTIVE)
        SelectCurrent();
}

void CPopupColorPaletteWnd::OnKeyDown(UINT key, UINT, UINT)
{
    // A key opens the drop-down, so a key must lead out of it.
    if (key == VK_ESCAPE)
        SelectCurrent();
    else
        Default();
}

void CPopupColorPaletteWnd::OnClose()
{
    // Default is not called, so the close request does not destroy the window here; that is left
    // to the owner's answer to the report.
    SelectCurrent();
}
