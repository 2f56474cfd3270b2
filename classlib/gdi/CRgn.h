#pragma once

#include "classlib/base/CRect.h"
#include "classlib/gdi/CGdiObject.h"

/// Owns a region. A wrapper that holds none behaves as an empty region in the queries.
class CRgn : public CGdiObject
{
public:
    CRgn() = default;
    explicit CRgn(const CRect& rect) { CreateRectRgnIndirect(rect); }

    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    bool CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    bool CreateRectRgnIndirect(const RECT* rect) { return Attach(::CreateRectRgnIndirect(rect)); }
    bool CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
    bool CreateEllipticRgnIndirect(const RECT* rect) { return Attach(::CreateEllipticRgnIndirect(rect)); }
    bool CreatePolygonRgn(const POINT* points, int count, int fillMode)
    {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }

    /// Makes this region the combination of two others, either of which may be this one.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode)
    {
        if (!m_hObject)
            CreateRectRgn(0, 0, 0, 0);
        return ::CombineRgn(*this, *a, b ? HRGN(*b) : nullptr, mode);
    }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
    int OffsetRgn(CPoint by) { return OffsetRgn(by.x, by.y); }

    int GetRgnBox(RECT* box) const { return ::GetRgnBox(*this, box); }
    bool PtInRegion(int x, int y) const { return m_hObject && ::PtInRegion(*this, x, y); }
    bool PtInRegion(CPoint point) const { return PtInRegion(point.x, point.y); }
};
