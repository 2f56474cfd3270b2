#pragma once

#include "classlib/base/CPoint.h"

/// The chart-relative geometry of one pie slice, kept so that a pulled-out slice stays in its place.
struct tagPieItem
{
    CPoint ptCenter{0, 0};
    CPoint ptStart{0, 0}; ///< Where the arc starts.
    CPoint ptEnd{0, 0};   ///< Where the arc ends.
    double dShare = 0.0;  ///< The slice's absolute value over the sum of all absolute values.
    int nReserved = 0;

    bool operator==(const tagPieItem&) const = default;
};
