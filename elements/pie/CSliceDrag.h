#pragma once

#include "core/model/PieItem.h"
#include "elements/series/CSeriesDrag.h"

class CChart4Series;

/// What the drags of a pie share: the outline of a slice as their ghost, and its movement along its own direction.
class CSliceDrag : public CSeriesDrag
{
protected:
    CSliceDrag(CChart4Series& pie, int index);

    /// Draws in the pen of all the pie's ghosts.
    virtual void DrawOutline(CDC& dc, CPoint origin) const;

    /// Whether the data still has the dragged slice.
    bool HasSlice() const;
    /// The part of a mouse movement that runs along the slice's direction. Rounding errors do not add up.
    CSize ProjectDrag(CSize movement);
    /// Moves the ghost, but no further in than the pie's centre. False when it was stopped there.
    bool Slide(CSize by);
    /// From the pie's centre to the ghost's.
    CSize Offset() const { return m_ghost.ptCenter - m_ptPieCentre; }
    /// How far the ghost has come.
    CSize Travel() const { return m_ghost.ptCenter - m_slice.ptCenter; }

    CChart4Series& m_pie;
    const tagPieItem m_slice; ///< As it was at the press.
    const CPoint m_ptPieCentre;
    const double m_dRadius;
    const CSize m_direction; ///< From the pie's centre to the middle of the slice's arc, at the press.
    tagPieItem m_ghost;

private:
    void DrawGhost(CDC& dc, CPoint origin) const final;

    CSize m_mouseTotal;
};
