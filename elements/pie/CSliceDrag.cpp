/*
 * Freezes a slice's geometry at the press and moves a ghost copy along the slice's direction, with
 * the outline drawn by an overridable DrawOutline.
 */
#include "elements/pie/CSliceDrag.h"

#include "classlib/gdi/CSelectGuard.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"

CSliceDrag::CSliceDrag(CChart4Series& pie, int index)
    : CSeriesDrag(pie, index), m_pie(pie), m_slice(pie.GetPieItems()[index]), m_ptPieCentre(pie.PieCentre()),
      m_dRadius(GetRadius(pie.GetPieItems())),
      m_direction(SliceLabelPoint(m_slice, m_ptPieCentre, m_dRadius) - m_ptPieCentre),
      m_ghost(DrawnSlices(pie.GetPieItems())[index])
{
}

void CSliceDrag::DrawGhost(CDC& dc, CPoint origin) const
{
    const CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    const CSelectGuard selected(dc, pen);
    DrawOutline(dc, origin);
}

void CSliceDrag::DrawOutline(CDC& dc, CPoint origin) const
{
    DrawSlice(dc, Moved(m_ghost, CSize(origin)), m_dRadius);
}

bool CSliceDrag::HasSlice() const
{
    return m_pie.GetPieItems().IsValidIndex(m_nIndex);
}

// Projects the whole movement so far and returns the difference. With a direction of (3, 4), three
// moves of (1, 0) give nothing, nothing and (1, 1); projected singly, each would truncate to
// nothing.
CSize CSliceDrag::ProjectDrag(CSize movement)
{
    const CSize before = ProjectOnRay(m_mouseTotal, m_direction);
    m_mouseTotal += movement;
    return ProjectOnRay(m_mouseTotal, m_direction) - before;
}

bool CSliceDrag::Slide(CSize by)
{
    const bool free = Dot(Offset() + by, m_direction) >= 0;
    m_ghost = Moved(m_ghost, free ? by : -Offset());
    return free;
}
