/*
 * Shows the text of a running drag in a small popup window. Create makes the window hidden, sizes
 * it for the widest text expected and shows it if asked; ShowText then paints each new text
 * straight into the client area. The text is not kept, so the caller passes it again whenever it
 * changes.
 */
#include "elements/series/CDragToolTip.h"

#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CSelectGuard.h"
#include "core/chart/CChart.h"
#include "core/model/Language.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CChartSeries.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kFontHeight = 15;

LOGFONTW TipFont()
{
    LOGFONTW font{};
    font.lfHeight = kFontHeight;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = GetCharSet();
    SetFaceName(font, L"Times New Roman");
    return font;
}

/// As wide as any text that a drag of this series shows.
CString SizingText(const CChartSeries& series)
{
    if (series.Chart().IsPie())
        return L"  0000.00%  ";
    if (!series.Frame().ValueAxis())
        return {};

    const tagAXISPROPERTY& axis = series.Data().m_axisY;
    // Takes the larger magnitude of the two axis ends: for -2000 to 500 with 2 decimals it formats
    // 2000.00, padded to ten places, which leaves room for a minus sign.
    return FormatText(L"  %10.*f ", ValueTipDecimals(series.Data()), std::max(axis.dMax, std::abs(axis.dMin)));
}

} // namespace

int ValueTipDecimals(const CChartData& data)
{
    return data.GetCellDecimals();
}

IMPLEMENT_DYNAMIC(CDragToolTip, CWnd)

bool CDragToolTip::Create(DWORD style, const CRect& rect, CChartSeries* series)
{
    // Stays null until the window exists, so ShowText does nothing after a failed Create.
    m_pSeries = nullptr;
    CWnd* chartWindow = series->Chart().m_pWnd;
    const CString windowClass =
        AfxRegisterWndClass(CS_OWNDC | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)), nullptr);
    // Created hidden: a popup that is born visible takes the activation from the host in mid-drag.
    if (!CreateEx(0, windowClass, L"CDragToolTip", (style & ~WS_VISIBLE) | WS_POPUP | WS_BORDER, rect, chartWindow, 0))
        return false;

    // The series and the font must be set before MoveWindow below, since CalcWindowSize reads
    // both.
    m_pSeries = series;
    m_font = TipFont();
    chartWindow->SetFocus();
    MoveWindow(CRect(rect.TopLeft(), CalcWindowSize()));
    if ((style & WS_VISIBLE) != 0)
    {
        ShowWindow(SW_SHOWNOACTIVATE);
        UpdateWindow(); // Now, or the first paint would wipe the first text.
    }
    return true;
}

CSize CDragToolTip::CalcWindowSize() const
{
    CClientDC dc(this);
    const CFont font(m_font);
    const CSelectGuard selected(dc, font);
    return dc.GetTextExtent(SizingText(*m_pSeries));
}

void CDragToolTip::ShowText(LPCWSTR text)
{
    if (!m_pSeries || !GetSafeHwnd())
        return;

    CClientDC dc(this);
    Paint(dc, GetClientRect(), text);
}

void CDragToolTip::Paint(CDC& dc, const CRect& client, LPCWSTR text) const
{
    const CFont font(m_font);
    const CSelectGuard selected(dc, font);
    // Filling first wipes the previous text; the transparent mode then keeps the letters from
    // painting a background of their own.
    dc.FillSolidRect(client, ::GetSysColor(COLOR_INFOBK));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, client, DT_CENTER);
}
