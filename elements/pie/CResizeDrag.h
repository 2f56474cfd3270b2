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

    /// The share that the tip shows, from the arc start to the mouse.
    double Share() const;
    /// Writes the value that makes up the tip's share of the pie while the other values stay, if there is one.
    void SetValueFromAngle() const;

    std::optional<double> m_turn; ///< Counter-clockwise; nothing while the mouse is on the slice's centre.
};

/// A share as the tip shows it, in per cent to two decimals.
CString FormatShare(double share);

/// A value for a cell, and the rounding that it has had.
struct RoundedValue
{
    double value;
    double decimalScale; ///< 0 when it could not be rounded.
};

/// The value that gives a slice a share of a pie whose other values add up to `others`. It is rounded as coarsely as
/// it can be while it still shows that share, so that the cell holds no more digits than the user chose; a slice
/// with any share at all keeps a value that is not 0.
RoundedValue ValueForShare(double share, double others);
