#include "controls/CStaticFont.h"

#include "classlib/gdi/CDC.h"

#include <shellapi.h>

#include <algorithm>

bool IsWebAddress(const CString& text)
{
    const CString lower = CString(text).MakeLower();
    return lower.View().starts_with(L"http://") || lower.View().starts_with(L"https://");
}

BEGIN_MESSAGE_MAP(CStaticFont, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CStaticFont::CStaticFont()
{
    m_font.CreateStockObject(DEFAULT_GUI_FONT);
}

CStaticFont& CStaticFont::SetLogFont(const LOGFONTW& font)
{
    // No higher or wider than the control: a larger sample would show a part of one glyph, at the cost of all of them
    // at full size.
    LOGFONTW shown = font;
    if (m_hWnd)
    {
        const CRect client = GetClientRect();
        const LONG height = std::max<LONG>(client.Height(), 1);
        const LONG width = std::max<LONG>(client.Width(), 1);
        shown.lfHeight = std::clamp(shown.lfHeight, -height, height);
        shown.lfWidth = std::clamp(shown.lfWidth, -width, width);
    }
    m_font.CreateFontIndirect(&shown);
    SetFont(&m_font, false); // a static control may select its own font after CtlColor
    RedrawWindow();
    return *this;
}

CStaticFont& CStaticFont::SetTextColor(COLORREF color)
{
    m_crText = color;
    RedrawWindow();
    return *this;
}

HBRUSH CStaticFont::CtlColor(CDC* dc, UINT kind)
{
    if (kind == CTLCOLOR_STATIC)
    {
        // The font has to stay selected: the control paints its text after this returns.
        dc->SelectObject(m_font.GetSafeHandle());
        dc->SetTextColor(m_crText);
        dc->SetBkMode(TRANSPARENT);
    }
    return m_background;
}

void CStaticFont::OnLButtonDown(UINT, CPoint)
{
    if (const CString text = GetWindowText(); IsWebAddress(text))
        ShellExecuteW(nullptr, L"open", text, nullptr, nullptr, SW_SHOWNORMAL);
    Default();
}
