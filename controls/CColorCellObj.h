#pragma once

#include "classlib/base/CObject.h"
#include "classlib/base/CRect.h"

class CDC;

/// One coloured square of a palette.
class CColorCellObj : public CObject
{
    DECLARE_DYNCREATE(CColorCellObj)

public:
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }

    /// In the client coordinates of the palette's window.
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    bool HitTest(int x, int y) const { return m_rect.PtInRect(CPoint(x, y)); }
    void Draw(CDC& dc) const;
    /// Adds the selection frame, which reaches one pixel beyond the cell.
    void DrawSelected(CDC& dc) const;

private:
    CRect m_rect;
    COLORREF m_color = RGB(255, 255, 255);
};
