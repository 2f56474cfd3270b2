/*
 * Fills a combo box with a range of numbers chosen by mode and paints each as a sample instead of
 * text. Fill stores the value as item data, which painting and SelectedValueOr read back, while
 * SelectValue computes the index from the value. The items share one mode and one pair of colours,
 * so a colour change needs a repaint but no refill.
 */
#include "controls/CChartCmbEx.h"

#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CSaveDCGuard.h"
#include "classlib/gdi/CSelectGuard.h"
#include "elements/paint/CPointMarker.h"

namespace
{
constexpr int kWidestLine = 3;
constexpr int kLineMargin = 5;

struct ValueRange
{
    int first;
    int last;
};

ValueRange ValuesOf(CChartCmbEx::Mode mode)
{
    if (mode == CChartCmbEx::Mode::LineStyles)
        return {PS_SOLID, PS_DASHDOTDOT};
    if (mode == CChartCmbEx::Mode::LineWidths)
        return {1, kWidestLine};
    return {MARKER_SQUARE, MARKER_HOLLOW_CIRCLE};
}
} // namespace

IMPLEMENT_DYNAMIC(CChartCmbEx, CComboBox)

void CChartCmbEx::Fill(COLORREF color, Mode mode)
{
    ModifyStyle(0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    m_mode = mode;
    m_color = color;

    const auto [first, last] = ValuesOf(mode);
    for (int value = first; value <= last; ++value)
        SetItemData(AddString(FormatText(L"%d", value)), value);
    SetCurSel(0);
}

void CChartCmbEx::SelectValue(int value)
{
    const auto [first, last] = ValuesOf(m_mode);
    // Counts on Fill having added its items in order to an empty list: width 2 in the range 1 to 3
    // is index 1. CB_ERR clears the selection.
    SetCurSel(value >= first && value <= last ? value - first : CB_ERR);
}

int CChartCmbEx::SelectedValueOr(int fallback) const
{
    const int selection = GetCurSel();
    return selection == CB_ERR ? fallback : static_cast<int>(GetItemData(selection));
}

void CChartCmbEx::SetColor(COLORREF color)
{
    m_color = color;
    Invalidate();
}

void CChartCmbEx::SetOutlineColor(COLORREF color)
{
    m_crOutline = color;
    Invalidate();
}

void CChartCmbEx::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (item->CtlType != ODT_COMBOBOX)
        return;

    // No highlight for the selection: it would falsify the sample's colour.
    CDC dc(item->hDC);
    const CSaveDCGuard saved(dc);
    dc.IntersectClipRect(item->rcItem); // the long markers would run into the next item
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(item->rcItem, GetSysColor(COLOR_WINDOW));
    if (item->itemState & ODS_FOCUS)
        dc.DrawFocusRect(item->rcItem);

    // An empty combo box is drawn with item -1, which has no data to look up.
    const int index = static_cast<int>(item->itemID);
    if (index >= 0)
        DrawSample(dc, static_cast<int>(GetItemData(index)), item->rcItem);
}

void CChartCmbEx::DrawSample(CDC& dc, int value, const CRect& rect) const
{
    const CPoint centre = rect.CenterPoint();
    if (m_mode == Mode::Markers)
    {
        CPointMarker(&dc, m_color, m_crOutline, value).Draw(centre.x, centre.y);
        return;
    }

    // Dashed and dotted pens need width 1, as GDI draws wider ones solid.
    const CPen pen = m_mode == Mode::LineStyles ? CPen(value, 1, m_color) : CPen(PS_SOLID, value, m_color);
    const CSelectGuard selected(dc, pen);
    // A rectangle 100 wide gives a reach of 45, so the line runs from 5 to 95.
    const int reach = rect.Width() / 2 - kLineMargin;
    dc.MoveTo(centre.x - reach, centre.y);
    dc.LineTo(centre.x + reach, centre.y);
}
