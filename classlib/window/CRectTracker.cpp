#include "classlib/window/CRectTracker.h"

#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CSaveDCGuard.h"
#include "classlib/gdi/CSelectGuard.h"
#include "classlib/window/CCaptureLoop.h"

#include <cstdlib>
#include <optional>

namespace
{
/// Where a handle lies along one axis.
enum class Side
{
    low,
    centre,
    high
};

struct Handle
{
    Side x;
    Side y;
    LPCWSTR cursor;
};

const Handle kHandles[] = {
    {Side::low, Side::low, IDC_SIZENWSE},      {Side::high, Side::low, IDC_SIZENESW},
    {Side::high, Side::high, IDC_SIZENWSE},    {Side::low, Side::high, IDC_SIZENESW},
    {Side::centre, Side::low, IDC_SIZENS},     {Side::high, Side::centre, IDC_SIZEWE},
    {Side::centre, Side::high, IDC_SIZENS},    {Side::low, Side::centre, IDC_SIZEWE},
    {Side::centre, Side::centre, IDC_SIZEALL},
};

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

/// The handle of a rectangle that may be turned inside out, as the user sees it.
Handle AsSeen(Handle handle, const CRect& rect)
{
    const auto mirror = [](Side side) {
        return side == Side::centre ? side : side == Side::low ? Side::high : Side::low;
    };
    if (rect.Width() < 0)
        handle.x = mirror(handle.x);
    if (rect.Height() < 0)
        handle.y = mirror(handle.y);
    return handle;
}

int HandleStart(Side side, int low, int high, int size)
{
    return side == Side::low ? low : side == Side::high ? high - size : low + (high - low - size) / 2;
}

/// Puts the edge that a handle holds where it started, plus the mouse's way.
void MoveEdge(Side side, LONG& low, LONG& high, int startLow, int startHigh, int way)
{
    if (side == Side::low)
        low = startLow + way;
    else if (side == Side::high)
        high = startHigh + way;
}

void KeepApart(Side moved, LONG& low, LONG& high, int minimum, bool allowInvert)
{
    const int extent = high - low;
    if (moved == Side::centre || (allowInvert ? std::abs(extent) : extent) >= minimum)
        return;
    const int wanted = allowInvert && extent < 0 ? -minimum : minimum;
    if (moved == Side::low)
        low = high - wanted;
    else
        high = low + wanted;
}
} // namespace

/// One drag: where it began, and the outline that it has on the screen.
class CRectTracker::CDrag
{
public:
    CDrag(CRectTracker& tracker, int handle, CWnd& window, CPoint press, CWnd* clipTo)
        : m_tracker(tracker), m_nHandle(handle), m_window(window), m_pClipTo(clipTo), m_dc(clipTo ? clipTo : &window),
          m_press(press), m_start(tracker.m_rect)
    {
    }

    /// Gives whether the rectangle is to stay where the drag left it.
    bool Run(CCaptureLoop& loop)
    {
        for (MSG message; loop.Next(message);)
        {
            switch (message.message)
            {
            case WM_MOUSEMOVE:
                OnMove(CPoint(message.lParam));
                break;
            case WM_LBUTTONUP:
                OnRelease(CPoint(message.lParam));
                return m_bMoved;
            case WM_KEYDOWN:
                if (message.wParam == VK_ESCAPE)
                    return false;
                break;
            case WM_RBUTTONDOWN:
                return false;
            default:
                DispatchMessageW(&message);
            }
        }
        return m_bMoved && !loop.MetQuit();
    }

    void EraseOutline()
    {
        if (const std::optional<CRect> outline = std::exchange(m_outline, std::nullopt))
            m_tracker.DrawTrackerRect(*outline, m_pClipTo, &m_dc, &m_window);
    }

private:
    void OnMove(CPoint mouse)
    {
        const CRect previous = Follow(mouse);
        if (m_tracker.m_rect == previous)
            return;
        EraseOutline();
        m_tracker.OnChangedRect(previous);
        m_bMoved = true;
        m_outline = m_tracker.m_rect;
        m_tracker.DrawTrackerRect(*m_outline, m_pClipTo, &m_dc, &m_window);
    }

    void OnRelease(CPoint mouse)
    {
        const CRect previous = Follow(mouse);
        EraseOutline();
        m_tracker.OnChangedRect(previous);
    }

    /// Takes the rectangle to the mouse and gives where it was.
    CRect Follow(CPoint mouse)
    {
        CRect& rect = m_tracker.m_rect;
        const CRect previous = rect;
        const CSize way = mouse - m_press;
        if (m_nHandle == hitMiddle)
            rect = m_start + way;
        MoveEdge(kHandles[m_nHandle].x, rect.left, rect.right, m_start.left, m_start.right, way.cx);
        MoveEdge(kHandles[m_nHandle].y, rect.top, rect.bottom, m_start.top, m_start.bottom, way.cy);
        m_tracker.AdjustRect(m_nHandle, rect);
        return previous;
    }

    CRectTracker& m_tracker;
    int m_nHandle;
    CWnd& m_window;
    CWnd* m_pClipTo;
    CClientDC m_dc;
    CPoint m_press;
    CRect m_start;
    std::optional<CRect> m_outline;
    bool m_bMoved = false;
};

void CRectTracker::Draw(CDC* dc) const
{
    if (m_nStyle & (solidLine | dottedLine))
    {
        const CSaveDCGuard saved(*dc);
        const CPen pen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
        const CSelectGuard selectedPen(*dc, pen);
        dc->SelectStockObject(NULL_BRUSH);
        dc->SetBkMode(TRANSPARENT);
        dc->Rectangle(Normalized(m_rect) + CRect(1, 1, 1, 1));
    }
    if (!ShowsHandles())
        return;
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle < hitMiddle; ++handle)
    {
        if (mask & (1U << handle))
            dc->FillSolidRect(GetHandleRect(handle), RGB(0, 0, 0));
    }
}

int CRectTracker::HitTest(CPoint point) const
{
    if (!TrueRect().PtInRect(point))
        return hitNothing;
    return ShowsHandles() ? HitTestHandles(point) : hitMiddle;
}

int CRectTracker::HitTestHandles(CPoint point) const
{
    if (!TrueRect().PtInRect(point))
        return hitNothing;
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle < hitMiddle; ++handle)
    {
        if ((mask & (1U << handle)) && GetHandleRect(handle).PtInRect(point))
            return handle;
    }
    return Normalized(m_rect).PtInRect(point) ? hitMiddle : hitNothing;
}

bool CRectTracker::Track(CWnd* window, CPoint point, bool allowInvert, CWnd* clipTo)
{
    m_bAllowInvert = allowInvert;
    return TrackHandle(HitTestHandles(point), window, point, clipTo);
}

bool CRectTracker::TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo)
{
    if (!window || handle < hitTopLeft || handle > hitMiddle)
        return false;
    CCaptureLoop loop(*window);
    if (!loop.HasCapture())
        return false;
    const CRect start = m_rect;
    // A paint in mid-drag would wipe half of the inverted outline.
    window->UpdateWindow();
    if (clipTo)
        clipTo->UpdateWindow();

    CDrag drag(*this, handle, *window, point, clipTo);
    const bool keep = drag.Run(loop);
    drag.EraseOutline();
    if (!keep)
        m_rect = start;
    return m_rect != start;
}

void CRectTracker::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* window)
{
    CRect outline = Normalized(*rect);
    if (clipTo)
    {
        window->ClientToScreen(outline);
        clipTo->ScreenToClient(outline);
    }
    dc->DrawDragRect(outline, CSize(1, 1), nullptr, CSize());
}

void CRectTracker::AdjustRect(int handle, LPRECT rect)
{
    KeepApart(kHandles[handle].x, rect->left, rect->right, m_sizeMin.cx, m_bAllowInvert);
    KeepApart(kHandles[handle].y, rect->top, rect->bottom, m_sizeMin.cy, m_bAllowInvert);
}

UINT CRectTracker::GetHandleMask() const
{
    constexpr int kHandlesPerSide = 3;
    constexpr int kLeastGaps = 4;
    const int needed = kHandlesPerSide * m_nHandleSize + kLeastGaps;

    UINT mask = kCornerHandles;
    if (std::abs(m_rect.Width()) > needed)
        mask |= 1U << hitTop | 1U << hitBottom;
    if (std::abs(m_rect.Height()) > needed)
        mask |= 1U << hitLeft | 1U << hitRight;
    return mask;
}

CRect CRectTracker::GetHandleRect(int handle) const
{
    const CRect bounds = TrueRect();
    const int size = std::min({m_nHandleSize, bounds.Width() / 2, bounds.Height() / 2});
    const Handle place = AsSeen(kHandles[handle], m_rect);
    const CPoint corner(HandleStart(place.x, bounds.left, bounds.right, size),
                        HandleStart(place.y, bounds.top, bounds.bottom, size));
    return CRect(corner, CSize(size, size));
}

CRect CRectTracker::TrueRect() const
{
    const int outside = (m_nStyle & resizeOutside) ? m_nHandleSize : 0;
    return Normalized(m_rect) + CRect(outside, outside, outside, outside);
}
