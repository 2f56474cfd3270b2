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

    /// Makes this region the combination of two others, either of which may be this one.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode)
    {
        if (!m_hObject)
            CreateRectRgn(0, 0, 0, 0);
        return ::CombineRgn(*this, *a, b ? HRGN(*b) : nullptr, mode);
    }

    bool PtInRegion(int x, int y) const { return m_hObject && ::PtInRegion(*this, x, y); }
    bool PtInRegion(CPoint point) const { return PtInRegion(point.x, point.y); }
};
