/*
 * Slides the ghost of one slice along its direction, pushes it back inside the chart, and on
 * release adds the whole travel to the stored slice.
 */
#include "elements/pie/CPullOutDrag.h"

#include "core/model/CChartData.h"
#include "elements/pie/CChart4Series.h"
#include "elements/pie/PieGeometry.h"

CPullOutDrag::CPullOutDrag(CChart4Series& pie, int index) : CSliceDrag(pie, index), m_rcChart(pie.Data().m_rcChart) {}

void CPullOutDrag::MoveGhost(CPoint from, CPoint to)
{
    // At the edge further outward moves are ignored; the first move that is not outward gets
    // through and updates m_bAtEdge.
    if (m_bAtEdge && Dot(to - from, m_direction) > 0)
        return;

    Slide(ProjectDrag(to - from));
    const CSize back = KeepInPlot(GetSliceRect(m_ghost, m_dRadius), m_rcChart, m_direction, Offset());
    m_ghost = Moved(m_ghost, -back);
    m_bAtEdge = back != CSize();
}

void CPullOutDrag::ApplyDrag()
{
    if (!HasSlice() || Travel() == CSize())
        return;
    tagPieItem& slice = m_pie.GetPieItems()[m_nIndex];
    slice = Moved(slice, Travel());
    m_pie.Data().m_bModified = true; // the slices' places are saved with the chart
}
