#pragma once

#include "classlib/window/CWnd.h"

/// A rectangle in a window's client area that shows handles and that the user moves and resizes with the mouse.
class CLASSLIB_API CRectTracker
{
public:
    enum StyleFlags
    {
        solidLine = 1,
        dottedLine = 2,
        resizeInside = 8,
        resizeOutside = 16,
    };

    /// The eight handles are also the bit numbers of the handle mask.
    enum TrackerHit
    {
        hitNothing = -1,
        hitTopLeft,
        hitTopRight,
        hitBottomRight,
        hitBottomLeft,
        hitTop,
        hitRight,
        hitBottom,
        hitLeft,
        hitMiddle,
    };

    static constexpr UINT kCornerHandles = 0x0F;

    CRectTracker() = default;
    CRectTracker(const RECT* rect, UINT style) : m_nStyle(style), m_rect(*rect) {}
    virtual ~CRectTracker() = default;

    void Draw(CDC* dc) const;
    /// What lies under the point; a tracker that shows no handles is all middle.
    int HitTest(CPoint point) const;
    /// The same, whether the handles are shown or not.
    int HitTestHandles(CPoint point) const;

    /// Drags what lies under the point until the button is released, and gives whether the rectangle has changed.
    /// Esc, the right button and a quit message undo the drag. The outline is drawn on the clip window, if there is
    /// one.
    bool Track(CWnd* window, CPoint point, bool allowInvert = false, CWnd* clipTo = nullptr);
    bool TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo = nullptr);

    UINT m_nStyle = 0;
    CRect m_rect;
    CSize m_sizeMin{8, 8};
    int m_nHandleSize = 4;

protected:
    /// Inverts the outline of a drag, so that a second call removes it.
    virtual void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* window);
    /// Corrects m_rect, which is also the argument, after each step of a drag. Enforces the minimum size.
    virtual void AdjustRect(int handle, LPRECT rect);
    virtual void OnChangedRect(const CRect& /*previous*/) {}
    /// The corners, and the handles of those sides that have room for one.
    virtual UINT GetHandleMask() const;

    CRect GetHandleRect(int handle) const;

    bool m_bAllowInvert = false;

private:
    class CDrag;

    bool ShowsHandles() const { return (m_nStyle & (resizeInside | resizeOutside)) != 0; }
    CRect TrueRect() const;
};
