#include "elements/axes/Ruler.h"

Ruler::Ruler(const CRect& area, bool upright, int divisions) : m_area(area), m_upright(upright)
{
    if (divisions < 1)
        return;
    const int length = std::max(upright ? area.Height() : area.Width(), 0);
    m_slotSize = length / divisions;
    // With more divisions than pixels all marks fall on the corner, and one stands for them.
    m_markCount = m_slotSize > 0 ? length / m_slotSize : 1;
}

CSize Ruler::Advance(int slots) const
{
    const int distance = slots * m_slotSize;
    return m_upright ? CSize(0, -distance) : CSize(distance, 0);
}

Segment Ruler::Across(int mark) const
{
    const CPoint from = CPoint(m_area.left, m_area.bottom) + Advance(mark);
    return {from, m_upright ? CPoint(m_area.right, from.y) : CPoint(from.x, m_area.top)};
}
