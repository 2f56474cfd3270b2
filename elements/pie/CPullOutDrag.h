#pragma once

#include "elements/pie/CSliceDrag.h"

/// Moves one slice along its direction, between the pie's centre and the chart's edge.
class CPullOutDrag : public CSliceDrag
{
public:
    CPullOutDrag(CChart4Series& pie, int index);

private:
    void MoveGhost(CPoint from, CPoint to) override;
    void ApplyDrag() override;

    const CRect m_rcChart;
    bool m_bAtEdge = false;
};
