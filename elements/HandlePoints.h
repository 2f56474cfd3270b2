#pragma once

#include "classlib/base/CRect.h"

#include <array>

inline constexpr int kCornerHandles = 4;
inline constexpr int kAllHandles = 8;

/// Where a tracker has its handles: the corners clockwise from the top left, then the edges clockwise from the top.
constexpr std::array<CPoint, kAllHandles> GetHandlePoints(const CRect& r)
{
    const CPoint middle = r.CenterPoint();
    return {CPoint(r.left, r.top),   CPoint(r.right, r.top),    CPoint(r.right, r.bottom),  CPoint(r.left, r.bottom),
            CPoint(middle.x, r.top), CPoint(r.right, middle.y), CPoint(middle.x, r.bottom), CPoint(r.left, middle.y)};
}
