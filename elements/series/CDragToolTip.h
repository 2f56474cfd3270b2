#pragma once

#include "classlib/gdi/CDC.h"
#include "classlib/window/CWnd.h"

class CChartData;
class CChartSeries;

/// The decimals of a value that a drag's tip shows: those that the dragged cell keeps, so that the tip reads what the
/// cell will get and values which the drag sets apart read apart.
int ValueTipDecimals(const CChartData& data);

/// The small popup that shows the value or the share which a drag would set. It paints only when it is given a text.
class CDragToolTip : public CWnd
{
    DECLARE_DYNAMIC(CDragToolTip)

public:
    /// Opens the popup at the top-left corner of a screen rectangle, as large as the longest text of the series' drag.
    bool Create(DWORD style, const CRect& rect, CChartSeries* series);
    /// Does nothing before Create.
    void ShowText(LPCWSTR text);
    /// Paints a text as the popup shows it, on a context of the popup's size.
    void Paint(CDC& dc, const CRect& client, LPCWSTR text) const;

private:
    CSize CalcWindowSize() const;

    CChartSeries* m_pSeries = nullptr;
    LOGFONTW m_font{};
};
