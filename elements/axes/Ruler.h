#pragma once

#include "classlib/base/CRect.h"

/// A straight line between two points.
struct Segment
{
    CPoint from;
    CPoint to;
};

/// An area cut into equal slots of whole pixels, counted from its bottom-left corner. Ticks, gridlines and labels all
/// take their places from it.
class Ruler
{
public:
    /// An upright ruler runs from the bottom to the top, the other kind from left to right.
    Ruler(const CRect& area, bool upright, int divisions);

    int SlotSize() const { return m_slotSize; }
    /// The marks after the corner. What the division leaves over is marked too, as far as whole slots fit.
    int MarkCount() const { return m_markCount; }
    /// The way along so many slots.
    CSize Advance(int slots) const;
    /// The line across the area at a mark.
    Segment Across(int mark) const;

private:
    CRect m_area;
    bool m_upright;
    int m_slotSize = 0;
    int m_markCount = 0;
};
