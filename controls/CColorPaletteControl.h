#pragma once

#include "controls/CColorCellObj.h"
#include "core/model/Palette.h"

#include <array>

class CWnd;

/// Lays out, paints and hit-tests the cells of a palette window: a column for each hue, a row for each shade.
class CColorPaletteControl : public CObject
{
    DECLARE_DYNCREATE(CColorPaletteControl)

public:
    void Init(CWnd* window, COLORREF current, const CRect& bounds, bool popup);
    void OnSize(const CRect& bounds);
    void Draw(CDC& dc) const;

    /// Moves the selection frame to the cell under the point and gives that cell, if there is one.
    const CColorCellObj* TrackMouse(int x, int y);
    void OnLButtonUp(int x, int y);

    /// Posts the pick to the palette's window. A drop-down picks only once, and hides.
    void Select(COLORREF color);

    COLORREF GetCurrentColor() const { return m_crCurrent; }

private:
    void Layout();
    void LayoutCells(const CRect& area);
    void LoadDefaultColors();
    void Draw3dBorder(CDC& dc) const;
    const CColorCellObj* CurrentCell() const;
    void InvalidateCell(const CColorCellObj* cell) const;

    std::array<CColorCellObj, kPaletteSize> m_cells; ///< Row by row.
    CRect m_bounds;
    COLORREF m_crCurrent = 0;
    CWnd* m_pWindow = nullptr;
    bool m_bPopup = false;
    bool m_bDismissed = false;
};
