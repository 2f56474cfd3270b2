/*
 * Finds the segment around x by a linear search and interpolates on it.
 */
#include "elements/series/Polyline.h"

#include "core/model/Numeric.h"

std::optional<Crossing> InterpolateY(std::span<const CPoint> points, int x)
{
    if (points.size() < 2)
        return std::nullopt;

    // Starting at the second point extends the first segment leftwards: (10, 20) to (20, 30) gives
    // 15 at x = 5.
    const auto right = std::find_if(points.begin() + 1, points.end(), [x](CPoint point) { return point.x >= x; });
    if (right == points.end() || right->x == x)
        return std::nullopt;

    const auto left = right - 1;
    if (right->x == left->x)
        return std::nullopt;

    const double slope = static_cast<double>(right->y - left->y) / (right->x - left->x);
    return Crossing{Truncate(slope * (x - left->x) + left->y), static_cast<int>(left - points.begin())};
}
