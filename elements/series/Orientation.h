#pragma once

#include "classlib/base/CRect.h"

/// A stretch of pixels in one direction.
struct Span
{
    int from = 0;
    int to = 0;

    bool operator==(const Span&) const = default;
};

/// Lets the series ignore which way their chart lies. They think in pixels *along* the category axis, from its start,
/// and in the *height* over it, in the direction of rising values.
class Orientation
{
public:
    Orientation() = default;
    Orientation(bool horizontal, const CRect& categoryAxis)
        : m_horizontal(horizontal), m_corner(horizontal ? categoryAxis.BottomRight() : categoryAxis.TopLeft())
    {
    }

    bool IsHorizontal() const { return m_horizontal; }

    CPoint At(int along, int height) const
    {
        return m_corner + (m_horizontal ? CSize(height, -along) : CSize(along, -height));
    }

    int Along(CPoint point) const { return m_horizontal ? m_corner.y - point.y : point.x - m_corner.x; }
    int Height(CPoint point) const { return m_horizontal ? point.x - m_corner.x : m_corner.y - point.y; }

    CRect Box(Span along, Span height) const
    {
        CRect box(At(along.from, height.from), At(along.to, height.to));
        box.NormalizeRect();
        return box;
    }

private:
    bool m_horizontal = false;
    CPoint m_corner; ///< Where the category axis starts.
};
