/*
 * Runs the dragging of a chart's parts and keeps them within a limit. Drag enters the mouse loop
 * of CRectTracker::Track, which calls back on each move: AdjustRect corrects m_rect first, then
 * OnChangedRect passes the result on. For a selected plot area that means moving the frame's
 * layout and plot rectangles at once, so the next AdjustRect already works from the moved ones.
 */
#include "elements/frame/CLimitRectTracker.h"

#include "core/chart/CChart.h"
#include "core/model/Rectangles.h"
#include "elements/frame/CChartFrame.h"
#include "elements/frame/CChartOutFrame.h"

namespace
{

/// The edges that a resize handle moves.
struct Edges
{
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
};

Edges EdgesOf(int handle)
{
    using T = CRectTracker;
    return {handle == T::hitTopLeft || handle == T::hitBottomLeft || handle == T::hitLeft,
            handle == T::hitTopLeft || handle == T::hitTopRight || handle == T::hitTop,
            handle == T::hitTopRight || handle == T::hitBottomRight || handle == T::hitRight,
            handle == T::hitBottomLeft || handle == T::hitBottomRight || handle == T::hitBottom};
}

// Only the edges that the handle moves are held; otherwise an edge that stands still but already
// lies past the limit would jump.
CRect HoldEdges(CRect rect, const CRect& limit, Edges edges)
{
    if (edges.left)
        rect.left = std::max(rect.left, limit.left);
    if (edges.top)
        rect.top = std::max(rect.top, limit.top);
    if (edges.right)
        rect.right = std::min(rect.right, limit.right);
    if (edges.bottom)
        rect.bottom = std::min(rect.bottom, limit.bottom);
    return rect;
}

/// A rectangle that is too large ends against the right and bottom edges.
CRect ShiftInto(CRect rect, const CRect& limit)
{
    // The size stays as it is. With a limit from 0 to 100, a rectangle 30 wide that is dragged to
    // 90 lands at 70; one 120 wide lands at -20.
    rect.MoveToXY(std::min(std::max(rect.left, limit.left), limit.right - rect.Width()),
                  std::min(std::max(rect.top, limit.top), limit.bottom - rect.Height()));
    return rect;
}

/// Of the two amounts by which a corner drag has widened and heightened a square, the one that counts.
int SquareGrowth(int handle, int wider, int higher)
{
    // With 10 wider and 4 higher, the top left corner takes 10 and the bottom right one 4. The
    // other two corners take the smaller change in either direction: of -3 and 8 it is -3.
    if (handle == CRectTracker::hitTopLeft)
        return std::max(wider, higher);
    if (handle == CRectTracker::hitBottomRight)
        return std::min(wider, higher);
    return std::abs(wider) <= std::abs(higher) ? wider : higher;
}

} // namespace

CPoint CursorIn(const CWnd* window)
{
    CPoint point;
    ::GetCursorPos(&point);
    // Without a window the point stays in screen coordinates.
    if (window)
        window->ScreenToClient(&point);
    return point;
}

CLimitRectTracker::CLimitRectTracker(CChart& chart, int handleSize, CSize minimumSize, const CRect& limit)
    : m_rectLimit(limit), m_chart(chart)
{
    m_nHandleSize = handleSize;
    m_sizeMin = minimumSize;
}

bool CLimitRectTracker::Drag(CPoint press)
{
    CWnd* window = m_chart.m_pWnd;
    // ClaimDrag stands last, so the claim is made only when there is a window to drag in.
    if (!window || !window->m_hWnd || !m_chart.ClaimDrag())
        return false;

    // Saved before Track, because OnChangedRect clears these flags while the mouse is still
    // moving.
    const BOOL autoLayout = m_chart.Data().m_bAutoLayout;
    const BOOL autoLegend = m_chart.Data().m_bAutoLegend;
    if (Track(window, press))
        return true;

    // A drag that was given up has placed nothing by hand.
    m_chart.Data().m_bAutoLayout = autoLayout;
    m_chart.Data().m_bAutoLegend = autoLegend;
    return false;
}

void CLimitRectTracker::ShowHandles(bool show)
{
    // Without a resize style CRectTracker reports the whole rectangle as hitMiddle, so hiding the
    // handles also rules out resizing.
    m_nStyle = show ? resizeInside : 0;
}

int CLimitRectTracker::HitTestCursor(const CWnd* window) const
{
    return HitTest(CursorIn(window));
}

void CLimitRectTracker::Draw(CDC* pDC) const
{
    if (m_chart.ShowsHandles())
        CRectTracker::Draw(pDC);
}

bool CLimitRectTracker::DragsPlotArea() const
{
    return m_bPlotArea && m_chart.m_pFrame && m_chart.m_pFrame->IsPlotSelected();
}

UINT CLimitRectTracker::GetHandleMask() const
{
    // A pie's plot is resized by its corners alone, because KeepSquare needs an opposite corner
    // that stands still.
    return m_chart.IsPie() && DragsPlotArea() ? kCornerHandles : CRectTracker::GetHandleMask();
}

/// In window coordinates.
CRect CLimitRectTracker::Limit() const
{
    CRect limit = m_chart.WindowRect();
    if (!m_rectLimit.IsRectNull())
        limit = LimitRect(m_rectLimit) - m_chart.m_ptDCOrg;
    else if (this == m_chart.m_pTracker.get()) // a chart cannot be its own limit
        limit.SetRect(-kCoordinateLimit, -kCoordinateLimit, kCoordinateLimit, kCoordinateLimit);
    // With a handle size of 6, a window rectangle from 0 to 400 lets the edges go from 6 to 394.
    limit.DeflateRect(m_nHandleSize, m_nHandleSize);
    return limit;
}

void CLimitRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    CRect limit = Limit();
    Edges held = EdgesOf(nHandle);
    if (DragsPlotArea())
    {
        if (m_chart.IsPie() && nHandle != hitMiddle)
            KeepSquare(nHandle);
        // It is the layout area round the plot that must stay inside.
        const CChartFrame& frame = *m_chart.m_pFrame;
        // The limit moves in by the room that the labels take. Where the layout area begins 40
        // pixels left of the plot, a limit at 6 stops the plot's left edge at 46.
        limit = FollowEdges(limit, frame.GetPlotRect(PlotRect::Layout), frame.GetPlotRect(PlotRect::Plot));
        held = Edges();
    }
    m_rect = nHandle == hitMiddle ? ShiftInto(m_rect, limit) : HoldEdges(m_rect, limit, held);
    CRectTracker::AdjustRect(nHandle, lpRect);
}

/// Makes the dragged rectangle a square again, about the corner that stands still.
void CLimitRectTracker::KeepSquare(int nHandle)
{
    // The frame still has the square of the previous step, while m_rect already has the mouse's
    // new position. Dragging the bottom right corner of a square from 100 to 200 to the point
    // (230, 215) makes it 30 wider and 15 higher; 15 counts, so the side becomes 115 and the
    // square ends at 215 both ways, if there is room.
    const CRect square = m_chart.m_pFrame->GetPlotRect(PlotRect::Plot) + m_chart.m_ptOrigin;
    const CRect bounds = Limit();
    const Edges moved = EdgesOf(nHandle);

    const int wider = moved.left ? square.left - m_rect.left : m_rect.right - square.right;
    const int higher = moved.top ? square.top - m_rect.top : m_rect.bottom - square.bottom;
    const int roomAcross = moved.left ? square.right - bounds.left : bounds.right - square.left;
    const int roomUp = moved.top ? square.bottom - bounds.top : bounds.bottom - square.top;
    const int wanted = square.Height() + SquareGrowth(nHandle, wider, higher);
    // The room on both sides caps the growth, and 1 keeps the side positive when the mouse is
    // dragged past the corner that stands still.
    const int side = std::max(std::min({wanted, roomAcross, roomUp}), 1);

    const CPoint corner(moved.left ? square.right - side : square.left, moved.top ? square.bottom - side : square.top);
    m_rect = CRect(corner, CSize(side, side));
}

void CLimitRectTracker::OnChangedRect(const CRect& rectOld)
{
    // A press that moves nothing must not end the automatic layout.
    if (m_rect == rectOld)
        return;

    CChartData& data = m_chart.Data();
    // Dragging the chart area itself leaves the layout inside it automatic.
    if (m_chart.m_nHit != CHART_HIT_NONE && m_chart.m_nHit != CHART_HIT_CHARTAREA)
        data.m_bAutoLayout = FALSE;
    if (m_chart.m_nHit == CHART_HIT_LEGEND)
        data.m_bAutoLegend = FALSE;
    if (DragsPlotArea())
        MovePlotArea(rectOld);
}

void CLimitRectTracker::MovePlotArea(const CRect& rectOld)
{
    CChartFrame& frame = *m_chart.m_pFrame;
    // Both are read before either is written, and each then makes the step from rectOld to m_rect,
    // so the steps of a drag add up.
    const CRect oldLayout = frame.GetPlotRect(PlotRect::Layout);
    const CRect oldPlot = frame.GetPlotRect(PlotRect::Plot);
    frame.SetPlotRect(FollowEdges(oldLayout, rectOld, m_rect), PlotRect::Layout);
    frame.SetPlotRect(FollowEdges(oldPlot, rectOld, m_rect), PlotRect::Plot);
    if (!m_chart.IsPie())
        frame.PlotArea().DrawDragOutline(&oldLayout);
}
