#pragma once

#include "elements/axes/CategorySlots.h"
#include "elements/series/Orientation.h"

/// What turns values into chart-relative pixels, and pixels back into values.
struct SeriesLayout
{
    Orientation orientation;
    CRect plot;
    int divisions = 0; ///< Of the category axis.
    CategorySlots slots;
    bool betweenTicks = true;
    bool percent = false;
    double minimum = 0; ///< Of the value axis.
    double maximum = 0;
    double pixelsPerUnit = 0;

    /// How far a value lies from the category axis, in its own units. One beyond the value axis stops at its end.
    double ClampToAxis(double value) const;

    CPoint PointAt(int index, double value) const;
    /// The value shown at a point's height; not finite when the axis has no length.
    double ValueFromPoint(CPoint point) const;

    /// Where a series' bar lies along the category axis, beside those of the other series.
    Span ClusteredBar(int index, int series, int seriesCount) const;
    /// Where the stack of a category lies along the category axis.
    Span StackedBar(int index) const;

private:
    int WholeSlot() const { return static_cast<int>(slots.size); }
    double Baseline() const;
    int AlongOf(int index) const;
    int HeightOf(int index, double value) const;
};
