/*
 * Places evenly spaced marks along an area: the constructors settle the slot size and the mark
 * count, and the other methods turn a mark's number into an offset or a line.
 */
#include "elements/axes/Ruler.h"

#include "core/model/Numeric.h"

Ruler::Ruler(const CRect& area, bool upright, int divisions) : m_area(area), m_upright(upright)
{
    if (divisions < 1)
        return;
    const int length = std::max(upright ? area.Height() : area.Width(), 0);
    const int slotSize = length / divisions;
    // A length of 25 in 10 divisions gives slots of 2 pixels and so 12 marks, not 10.
    m_slotSize = slotSize;
    // With more divisions than pixels all marks fall on the corner, and one stands for them.
    m_markCount = slotSize > 0 ? length / slotSize : 1;
}

Ruler::Ruler(const CRect& area, bool upright, double slotSize, int markCount)
    : m_area(area), m_upright(upright), m_slotSize(std::max(slotSize, 0.0)), m_markCount(std::max(markCount, 0))
{
}

CSize Ruler::Advance(int slots) const
{
    const int distance = Truncate(slots * m_slotSize);
    return m_upright ? CSize(0, -distance) : CSize(distance, 0);
}

Segment Ruler::Across(int mark) const
{
    const CPoint from = CPoint(m_area.left, m_area.bottom) + Advance(mark);
    return {from, m_upright ? CPoint(m_area.right, from.y) : CPoint(from.x, m_area.top)};
}
