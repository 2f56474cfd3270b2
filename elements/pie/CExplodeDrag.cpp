/*
 * Follows the mouse with a ghost of the dragged slice and, on release, moves all slices by the
 * distance that it went. The way is measured from the press until the ghost passes the centre, and
 * from the centre ever after, as m_bPassedCentre is not cleared again.
 */
#include "elements/pie/CExplodeDrag.h"

#include "classlib/gdi/CDC.h"
#include "core/model/CChartData.h"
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
    // Once past the centre the pie closes, and only the way out from there counts.
    if (m_bPassedCentre)
        return Truncate(Length(Offset()));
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
    // A copy, because ResetPie and Explode change the slices in place.
    const PieItems before = m_pie.GetPieItems();
    if (m_bPassedCentre)
        m_pie.ResetPie();
    // Checked after ResetPie, which replaces the slices.
    if (HasSlice())
        m_pie.Explode(m_nIndex, ExplodeChange());
    if (m_pie.GetPieItems() != before)
        m_pie.Data().m_bModified = true; // the slices' places are saved with the chart
}
