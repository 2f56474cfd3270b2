#pragma once

#include "classlib/base/CPoint.h"

#include <algorithm>
#include <utility>

/// A rectangle in pixels; its right and bottom edges lie outside it.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
    constexpr CRect(POINT topLeft, SIZE size) : CRect(topLeft, CPoint(topLeft) + size) {}

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return *this == CRect(); }
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void MoveToXY(CPoint to) { MoveToXY(to.x, to.y); }
    constexpr void InflateRect(int l, int t, int r, int b) { SetRect(left - l, top - t, right + r, bottom + b); }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE by) { InflateRect(by.cx, by.cy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE by) { DeflateRect(by.cx, by.cy); }

    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    constexpr bool operator==(const CRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }

    /// Moved by a displacement.
    constexpr CRect operator+(CPoint by) const { return CRect(TopLeft() + by, BottomRight() + by); }
    constexpr CRect operator-(CPoint by) const { return *this + -by; }
    constexpr CRect& operator+=(CPoint by) { return *this = *this + by; }

    /// Grown, or shrunk, by a margin on each side.
    constexpr CRect operator+(const CRect& margins) const
    {
        return CRect(left - margins.left, top - margins.top, right + margins.right, bottom + margins.bottom);
    }
    constexpr CRect operator-(const CRect& margins) const
    {
        return CRect(left + margins.left, top + margins.top, right - margins.right, bottom - margins.bottom);
    }

    /// The common area, or the null rectangle.
    constexpr CRect operator&(const CRect& other) const
    {
        const CRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom));
        return common.IsRectEmpty() ? CRect() : common;
    }

    /// The smallest rectangle around both; an empty one counts for nothing.
    constexpr CRect operator|(const CRect& other) const
    {
        if (IsRectEmpty())
            return other.IsRectEmpty() ? CRect() : other;
        if (other.IsRectEmpty())
            return *this;
        return CRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                     std::max(bottom, other.bottom));
    }
    constexpr CRect& operator|=(const CRect& other) { return *this = *this | other; }
};
