#pragma once

#include "classlib/base/CRect.h"
#include "core/model/Numeric.h"

#include <algorithm>

/// A point from outside, made safe to calculate with.
constexpr CPoint LimitPoint(CPoint point)
{
    return {LimitCoordinate(point.x), LimitCoordinate(point.y)};
}

/// A rectangle from outside, made safe to calculate with.
constexpr CRect LimitRect(const CRect& rect)
{
    return {LimitCoordinate(rect.left), LimitCoordinate(rect.top), LimitCoordinate(rect.right),
            LimitCoordinate(rect.bottom)};
}

/// A rectangle whose right and bottom edges stop where they would cross the left and top ones.
constexpr CRect Uncrossed(CRect rect)
{
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
    return rect;
}

/// A rectangle whose edges have each moved as far as the same edge of another one did.
constexpr CRect FollowEdges(const CRect& rect, const CRect& from, const CRect& to)
{
    return LimitRect(CRect(rect.left + to.left - from.left, rect.top + to.top - from.top,
                           rect.right + to.right - from.right, rect.bottom + to.bottom - from.bottom));
}
