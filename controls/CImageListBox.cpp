/*
 * Draws each list item as a small icon followed by its text. Icons and strings live in two
 * separate stores, the image list and the list box, matched by index alone. AddItem therefore adds
 * the icon first and the text only if that worked, since a text without an icon would shift the
 * pictures of all later items.
 */
#include "controls/CImageListBox.h"

#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CSaveDCGuard.h"

namespace
{
constexpr int kIconSize = 16;

void DrawItemText(CDC& dc, const CString& text, CRect rect, UINT state)
{
    if (state & ODS_FOCUS)
        dc.DrawFocusRect(rect);
    rect.DeflateRect(1, 1);

    const CSaveDCGuard saved(dc);
    const bool selected = state & ODS_SELECTED;
    if (selected)
        dc.FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    dc.DrawText(text, rect, DT_TOP);
}
} // namespace

int CImageListBox::AddIcon(HICON icon)
{
    if (!m_images.GetSafeHandle())
        m_images.Create(kIconSize, kIconSize, ILC_COLOR8 | ILC_MASK, 0, 1);
    return icon ? m_images.Add(icon) : -1;
}

int CImageListBox::AddItem(LPCTSTR text, HICON icon)
{
    return AddIcon(icon) == -1 ? -1 : AddString(text);
}

void CImageListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC dc(item->hDC);
    const CRect row = item->rcItem;
    // Centres the icon vertically and uses the same gap on both sides of it: a row 20 pixels high
    // gives a margin of 2, so the text starts 16 + 2 * 2 = 20 pixels in.
    const int margin = (row.Height() - kIconSize) / 2;
    dc.FillSolidRect(row, GetSysColor(COLOR_WINDOW));

    CString text;
    const int index = static_cast<int>(item->itemID);
    if (index >= 0) // an empty list is asked to draw its focus
    {
        GetText(index, text);
        m_images.Draw(&dc, index, CPoint(row.left + margin, row.top + margin), ILD_TRANSPARENT);
    }
    DrawItemText(dc, text, row - CRect(kIconSize + 2 * margin, 0, 0, 0), item->itemState);
}
