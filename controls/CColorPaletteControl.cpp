/*
 * Lays out, paints and tracks a grid of colour cells on behalf of a window. Init must come first,
 * since it sets the window and bounds that the rest uses. The selection is kept as a colour, not
 * an index, and the marked cell is found by searching for it. A pick posts WM_COLOR_SELECTED to
 * the window; a drop-down then hides and takes no more picks until the next Init.
 */
#include "controls/CColorPaletteControl.h"

#include "classlib/gdi/CDC.h"
#include "classlib/window/CWnd.h"
#include "controls/CSysColorCache.h"
#include "controls/ColorSelected.h"
#include "core/model/Numeric.h"
#include "elements/paint/Stroke.h"

#include <algorithm>

namespace
{
constexpr int kColumns = kPaletteHues;
constexpr int kRows = kPaletteShades;
constexpr int kMargin = 8;
constexpr int kTopMargin = 4;
constexpr int kCellPadding = 2;
constexpr int kCaptionHeight = 6; ///< Of the strip that heads a drop-down.
constexpr int kCaptionSpace = 10;

/// Where the given one of `count` equal parts of a length begins.
int Edge(int start, int length, int part, int count)
{
    // Each edge comes from the whole length, so rounding does not add up: 100 in 8 parts begins
    // part 1 at 12 and part 2 at 25.
    return start + Truncate(part * (length * (1.0 / count)));
}
} // namespace

IMPLEMENT_DYNCREATE(CColorPaletteControl, CObject)

void CColorPaletteControl::Init(CWnd* window, COLORREF current, const CRect& bounds, bool popup)
{
    m_pWindow = window;
    m_crCurrent = current;
    m_bPopup = popup;
    m_bDismissed = false;
    OnSize(bounds);
}

void CColorPaletteControl::OnSize(const CRect& bounds)
{
    m_bounds = bounds;
    Layout();
}

void CColorPaletteControl::Layout()
{
    LoadDefaultColors();
    // In a drop-down the caption strip covers 4 to 10 below the top, and the cells' area begins at
    // 14.
    LayoutCells(m_bounds - CRect(kMargin, kTopMargin + (m_bPopup ? kCaptionSpace : 0), kMargin, kMargin));
}

void CColorPaletteControl::LoadDefaultColors()
{
    // The table runs through the shades of one hue before the next, while cells run along the
    // rows: cell 1 takes entry kPaletteShades, and cell kColumns, the first of the second row,
    // takes entry 1.
    for (int i = 0; i < kPaletteSize; ++i)
        m_cells[i].SetColor(DefaultPalette[i % kColumns * kPaletteShades + i / kColumns]);
}

void CColorPaletteControl::LayoutCells(const CRect& area)
{
    const auto corner = [&](int column, int row) {
        return CPoint(Edge(area.left, area.Width(), column, kColumns), Edge(area.top, area.Height(), row, kRows));
    };
    for (int i = 0; i < kPaletteSize; ++i)
    {
        const int column = i % kColumns;
        const int row = i / kColumns;
        CRect cell(corner(column, row), corner(column + 1, row + 1));
        cell.DeflateRect(kCellPadding, kCellPadding);
        m_cells[i].SetRect(cell);
    }
}

void CColorPaletteControl::Draw(CDC& dc) const
{
    const CSysColorCache& system = CSysColorCache::Instance();
    dc.FillSolidRect(m_bounds, system.m_crButtonFace);
    if (m_bPopup)
    {
        CRect caption = m_bounds - CRect(kMargin, kTopMargin, kMargin, 0);
        caption.bottom = caption.top + kCaptionHeight;
        dc.FillSolidRect(caption, system.m_crActiveCaption);
        Draw3dBorder(dc);
    }

    for (const CColorCellObj& cell : m_cells)
        cell.Draw(dc);
    // Comes after the cells, whose own frames would cover its inner ones.
    if (const CColorCellObj* current = CurrentCell())
        current->DrawSelected(dc);
}

void CColorPaletteControl::Draw3dBorder(CDC& dc) const
{
    const CSysColorCache& system = CSysColorCache::Instance();
    dc.Draw3dRect(m_bounds, kWhite, kBlack);
    dc.Draw3dRect(m_bounds - CRect(1, 1, 1, 1), system.m_crButtonFace, system.m_crButtonShadow);
}

const CColorCellObj* CColorPaletteControl::CurrentCell() const
{
    // A colour outside the palette marks no cell, and one that occurs twice marks the first.
    const auto found = std::ranges::find(m_cells, m_crCurrent, &CColorCellObj::GetColor);
    return found == m_cells.end() ? nullptr : &*found;
}

void CColorPaletteControl::InvalidateCell(const CColorCellObj* cell) const
{
    if (cell)
        m_pWindow->InvalidateRect(cell->GetRect() + CRect(kCellPadding, kCellPadding, kCellPadding, kCellPadding));
}

const CColorCellObj* CColorPaletteControl::TrackMouse(int x, int y)
{
    const auto hit = std::ranges::find_if(m_cells, [&](const CColorCellObj& cell) { return cell.HitTest(x, y); });
    if (hit == m_cells.end())
        return nullptr;

    // Must precede the assignment, because CurrentCell searches by m_crCurrent and would no longer
    // find the old cell to repaint.
    InvalidateCell(CurrentCell());
    m_crCurrent = hit->GetColor();
    InvalidateCell(&*hit);
    return &*hit;
}

void CColorPaletteControl::OnLButtonUp(int x, int y)
{
    if (const CColorCellObj* cell = TrackMouse(x, y))
        Select(cell->GetColor());
}

void CColorPaletteControl::Select(COLORREF color)
{
    // Hiding a drop-down deactivates it, which comes back here as a second pick.
    if (m_bDismissed)
        return;

    m_pWindow->PostMessage(WM_COLOR_SELECTED, color);
    // Set before ShowWindow, which re-enters this method; a palette that is not a drop-down stays
    // open to further picks.
    m_bDismissed = m_bPopup;
    if (m_bPopup)
        m_pWindow->ShowWindow(SW_HIDE);
}
