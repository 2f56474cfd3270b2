#pragma once

#include "controls/CColorPaletteWnd.h"

/// Where a drop-down of this size opens: under the anchor and flush left with it, unless the work area ends first.
CPoint DropDownOrigin(const CRect& anchor, CSize size, const CRect& workArea);

/// The palette that drops down from a colour button. However it is left, it hides and reports the framed colour once.
class CPopupColorPaletteWnd : public CColorPaletteWnd
{
public:
    /// The anchor is in screen coordinates.
    bool Create(DWORD style, const CRect& anchor, CWnd* owner, COLORREF initial, CSize clientSize);

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnClose();

    DECLARE_MESSAGE_MAP()
};
