#pragma once

#include "classlib/base/CRect.h"

/// A straight line between two points.
struct Segment
{
    CPoint from;
    CPoint to;
};

/// An area cut into equal slots, counted from its bottom-left corner. Ticks, gridlines and labels all take their places
/// from it.
class Ruler
{
public:
    /// Slots of whole pixels. What the division leaves over is marked too, as far as whole slots fit. An upright ruler
    /// runs from the bottom to the top, the other kind from left to right.
    Ruler(const CRect& area, bool upright, int divisions);
    /// Slots of the given size, which may have a fraction, with so many marks.
    Ruler(const CRect& area, bool upright, double slotSize, int markCount);

    double SlotSize() const { return m_slotSize; }
    /// The marks after the corner.
    int MarkCount() const { return m_markCount; }
    /// The way along so many slots, to the pixel that holds its end.
    CSize Advance(int slots) const;
    /// The line across the area at a mark.
    Segment Across(int mark) const;

private:
    CRect m_area;
    bool m_upright;
    double m_slotSize = 0;
    int m_markCount = 0;
};
