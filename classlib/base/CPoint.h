#pragma once

#include "classlib/base/CSize.h"

/// A position in pixels.
class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    /// Unpacks the signed coordinates of a mouse message.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))}
    {
    }

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(POINT by) const { return CPoint(x + by.x, y + by.y); }
    constexpr CPoint operator+(SIZE by) const { return CPoint(x + by.cx, y + by.cy); }
    constexpr CPoint operator-(SIZE by) const { return CPoint(x - by.cx, y - by.cy); }
    /// The displacement between two points, which converts to a point where one is wanted.
    constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
    constexpr CPoint& operator+=(CPoint by) { return *this = *this + by; }
    constexpr CPoint& operator-=(CPoint by) { return *this = *this - by; }
};
