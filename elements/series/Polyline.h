#pragma once

#include "classlib/base/CPoint.h"

#include <optional>
#include <span>

/// Where a vertical line meets a polyline.
struct Crossing
{
    int y = 0;
    int left = 0; ///< The index of the point at which the segment begins.
};

/// Crosses a polyline that runs from left to right, its first segment continued to the left. There is no crossing
/// right of the last point, nor exactly at any point after the first.
std::optional<Crossing> InterpolateY(std::span<const CPoint> points, int x);
