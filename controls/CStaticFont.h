#pragma once

#include "classlib/gdi/CBrush.h"
#include "classlib/gdi/CFont.h"
#include "classlib/window/CStatic.h"

/// Whether the text is an http or https address, and so safe to hand to the shell.
bool IsWebAddress(const CString& text);

/// A static text in a font and colour of its own. With SS_NOTIFY, a text that is a web address acts as a link.
class CStaticFont : public CStatic
{
public:
    CStaticFont();

    /// Repaints at once, as does SetTextColor. A font higher or wider than the control shows at the control's size.
    CStaticFont& SetLogFont(const LOGFONTW& font);
    CStaticFont& SetTextColor(COLORREF color);

protected:
    HBRUSH CtlColor(CDC* dc, UINT kind);
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crText = GetSysColor(COLOR_WINDOWTEXT);
    CBrush m_background{GetSysColor(COLOR_BTNFACE)};
    CFont m_font;
};
