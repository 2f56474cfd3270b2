// Makes failed comparisons of geometry readable.
#pragma once

#include "classlib/base/CRect.h"

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so each overload must stay in its type's
// namespace. A point at 3 and 4 prints as (3, 4).
inline void PrintTo(const CPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.cx << " by " << size.cy;
}

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
