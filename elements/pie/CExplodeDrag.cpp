#include "elements/pie/CExplodeDrag.h"

#include "classlib/gdi/CDC.h"
#include "core/model/Numeric.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"

void CExplodeDrag::MoveGhost(CPoint from, CPoint to)
{
    if (!Slide(ProjectDrag(to - from)))
        m_bPassedCentre = true;
}

int CExplodeDrag::ExplodeChange() const
{
    const int distance = Truncate(Length(Travel()));
    return Dot(Travel(), m_direction) < 0 ? -distance : distance;
}

void CExplodeDrag::DrawOutline(CDC& dc, CPoint origin) const
{
    CSliceDrag::DrawOutline(dc, origin);
    if (ExplodeChange() == 0)
        return;

    const int reach = Truncate(Length(m_direction)) + ExplodeChange();
    if (std::abs(reach) <= kLargestDrawnRadius)
        dc.Ellipse(CRect(-reach, -reach, reach, reach) + (m_ptPieCentre + origin));
}

void CExplodeDrag::ApplyDrag()
{
    if (m_bPassedCentre)
        m_pie.ResetPie();
    else if (HasSlice())
        m_pie.Explode(m_nIndex, ExplodeChange());
}
