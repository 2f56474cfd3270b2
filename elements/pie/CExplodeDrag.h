#pragma once

#include "elements/pie/CSliceDrag.h"

/// Pulls all slices apart by dragging one of them, or closes the pie by pushing it past the centre.
class CExplodeDrag : public CSliceDrag
{
public:
    CExplodeDrag(CChart4Series& pie, int index) : CSliceDrag(pie, index) {}

private:
    void MoveGhost(CPoint from, CPoint to) override;
    void DrawOutline(CDC& dc, CPoint origin) const override;
    void ApplyDrag() override;

    /// How much further out the slice is than at the press.
    int ExplodeChange() const;

    bool m_bPassedCentre = false;
};
