#pragma once

#include "elements/pie/CSliceDrag.h"

/// Pulls all slices apart by dragging one of them. Pushing it past the centre closes the pie, and pulling it out again
/// from there pulls the closed pie apart.
class CExplodeDrag : public CSliceDrag
{
public:
    CExplodeDrag(CChart4Series& pie, int index) : CSliceDrag(pie, index) {}

private:
    void MoveGhost(CPoint from, CPoint to) override;
    void DrawOutline(CDC& dc, CPoint origin) const override;
    void ApplyDrag() override;

    /// How much further out the slice is than at the press, or than the centre once it has passed that.
    int ExplodeChange() const;

    bool m_bPassedCentre = false;
};
