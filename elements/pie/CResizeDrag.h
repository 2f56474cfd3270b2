#pragma once

#include "elements/pie/CSliceDrag.h"

#include <optional>

/// Turns the arc end of a slice, and gives the slice the value that makes up its new share.
class CResizeDrag : public CSliceDrag
{
public:
    CResizeDrag(CChart4Series& pie, int index) : CSliceDrag(pie, index) {}

private:
    void MoveGhost(CPoint from, CPoint to) override;
    CString TipText() const override;
    void ApplyDrag() override;

    /// Writes the value that makes up the ghost's share of the pie while the other values stay, if there is one.
    void SetValueFromAngle() const;

    std::optional<double> m_turn; ///< Counter-clockwise; nothing while the mouse is on the slice's centre.
};
