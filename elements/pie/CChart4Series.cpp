/*
 * Draws the slices, places their labels and finds the slice under the mouse. The geometry is read
 * from the chart's data through GetPieItems, while m_points holds the middle of each arc, so an
 * index must be valid in both before it is used. Slices are stored relative to the chart: drawing
 * adds the chart's origin, and hit tests compare with the stored places directly. A press ends in
 * one of three drags, chosen by selection mode and by the resize handle.
 */
#include "elements/pie/CChart4Series.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"
#include "core/model/Palette.h"
#include "elements/frame/CChartFrame.h"
#include "elements/pie/CExplodeDrag.h"
#include "elements/pie/CPullOutDrag.h"
#include "elements/pie/CResizeDrag.h"
#include "elements/pie/PieGeometry.h"

#include <array>

namespace
{

/// From a slice's arc to the middle of its label.
constexpr int kLabelDistance = 20;

/// The side of the handle on the arc end of a selected slice, by which the slice is resized.
constexpr int kResizeHandleSize = 12;

CPoint Midpoint(CPoint a, CPoint b)
{
    return CRect(a, b).CenterPoint();
}

/// Where a selected slice has its plain handles: all but the one that resizes it.
auto GetSliceHandles(const tagPieItem& slice, CPoint labelPoint)
{
    return std::array{labelPoint, slice.ptStart, slice.ptCenter, Midpoint(slice.ptCenter, slice.ptStart),
                      Midpoint(slice.ptCenter, slice.ptEnd)};
}

void DrawSliceLine(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

/// In a chart's draw, a line ends as the chart's other lines do.
void DrawSliceLine(CChartDC& dc, CPoint from, CPoint to)
{
    dc.Line(from, to);
}

// One body serves both contexts; the overloads of DrawSliceLine make up for the call in which they
// differ.
template <class Context>
void DrawSliceIn(Context& dc, const tagPieItem& slice, double radius)
{
    if (radius > kLargestDrawnRadius)
        return;
    const SliceShape shape = ShapeOf(slice);
    if (shape == SliceShape::Line)
    {
        DrawSliceLine(dc, slice.ptCenter, slice.ptStart);
        return;
    }
    // GDI draws counter-clockwise, and all the way round between equal ends.
    dc.Pie(GetSliceRect(slice, radius), shape == SliceShape::Disc ? slice.ptStart : slice.ptEnd, slice.ptStart);
}

} // namespace

void DrawSlice(CDC& dc, const tagPieItem& slice, double radius)
{
    DrawSliceIn(dc, slice, radius);
}

void DrawSlice(CChartDC& dc, const tagPieItem& slice, double radius)
{
    DrawSliceIn(dc, slice, radius);
}

void CChart4Series::DrawSeries(CChartDC& dc)
{
    const CPoint origin = Frame().GetChartOrigin();
    // There are no points when the pie is blank; a single line from the centre to the top of the
    // square then stands for it.
    if (m_points.empty())
    {
        const CRect square = PieSquare() + origin;
        dc.UsePen(Stroke{});
        dc.Line(square.CenterPoint(), {square.CenterPoint().x, square.top});
        return;
    }

    const std::vector<tagPieItem> slices = DrawnSlices(GetPieItems());
    const double radius = GetRadius(GetPieItems());
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (!IsPlotted(index))
            continue;
        const tagPATTERNPROPERTY& pattern = Record().points[index].pattern;
        dc.UseBrush(FillColor(pattern, AutomaticPointColor(index)));
        dc.UsePen(ShapeOutline(pattern));
        DrawSlice(dc, Moved(slices[index], CSize(origin)), radius);
    }
}

void CChart4Series::DrawPointHandles(CChartDC& dc, int index) const
{
    const tagPieItem& slice = GetPieItems()[index];
    const CPoint origin = Frame().GetChartOrigin();
    for (const CPoint handle : GetSliceHandles(slice, m_points[index]))
        dc.InvertHandle(handle + origin);
    // The arc's end gets a larger handle of its own, of the same size that IsOnResizeHandle tests.
    dc.InvertHandle(slice.ptEnd + origin, kResizeHandleSize);
}

COLORREF CChart4Series::AutomaticPointColor(int index) const
{
    return AutomaticColor(index);
}

std::vector<double> CChart4Series::GetShares() const
{
    std::vector<double> shares = SharesOf(Data().Values(0));
    // The base class's points and the shares are matched by index, so there must be one share for
    // each point; missing ones become 0.
    shares.resize(m_points.size());
    return shares;
}

CRect CChart4Series::PlaceDataLabel(int index, const CRect& box) const
{
    if (!HasSlice(index))
        return box;

    const PieItems& slices = GetPieItems();
    // The point only gives the direction here. The distance is measured from the slice's own
    // centre, so the label stays outside the arc of a slice that was pulled out: with a radius of
    // 100 its middle lies 120 from that centre, before the user's offset is added.
    const CSize outward = ScaleVector(m_points[index] - PieCentre(), GetRadius(slices) + kLabelDistance);
    const CPoint middle = slices[index].ptCenter + outward + Record().points[index].ptLabelOffset;
    return {middle - CSize(box.Width() / 2, box.Height() / 2), box.Size()};
}

bool CChart4Series::NeedsLeaderLine(int index, const CRect& /*box*/, CPoint nearestHandle) const
{
    // Positive only if the handle lies further out than the arc's middle. With that point 100 to
    // the right of the centre, a handle at 130 gives 30 * 100 and needs a line, while one at 90
    // gives -10 * 100 and needs none.
    return HasPoint(index) && Dot(nearestHandle - m_points[index], m_points[index] - PieCentre()) > 0;
}

/// Whether a slice was drawn and is still there.
bool CChart4Series::HasSlice(int index) const
{
    return HasPoint(index) && FindPointRecord(index) && GetPieItems().IsValidIndex(index);
}

int CChart4Series::SliceAtPos(CPoint point) const
{
    // HasSlice ends the loop at the first index without a slice, and the first slice that contains
    // the point wins.
    for (int index = 0; HasSlice(index); ++index)
    {
        if (SliceContains(GetPieItems()[index], GetRadius(GetPieItems()), point))
            return index;
    }
    return kNone;
}

bool CChart4Series::IsOnResizeHandle(CPoint point) const
{
    const int hot = GetHotPoint();
    // The hot point may have lost its slice since it was selected, so it is checked before its
    // slice is read below.
    if (!IsInPointMode() || !HasSlice(hot) || !IsPlotted(hot))
        return false;

    constexpr int reach = kResizeHandleSize / 2;
    // PtInRect leaves out the right and bottom edges, so the handle reaches from 6 pixels before
    // the arc's end to 5 after it.
    return (CRect(-reach, -reach, reach, reach) + GetPieItems()[hot].ptEnd).PtInRect(point);
}

int CChart4Series::PointAtPos(CPoint point) const
{
    // The handle comes first because it also covers ground beside its slice, where SliceAtPos
    // would find a neighbour or nothing.
    return IsOnResizeHandle(point) ? GetHotPoint() : SliceAtPos(point);
}

CString CChart4Series::GetTipText(CPoint point)
{
    const int index = SliceAtPos(point);
    const CString text = PointTipText(index);
    if (text.IsEmpty())
        return {};

    // The share is a fraction, so 0.125 reads as 12.5%.
    return text + FormatText(L" (%g%%) ", GetPieItems()[index].dShare * 100);
}

std::unique_ptr<CSeriesDrag> CChart4Series::PrepareDrag(int index, CPoint press)
{
    if (!IsInPointMode())
        return std::make_unique<CExplodeDrag>(*this, index);
    if (IsOnResizeHandle(press))
        return std::make_unique<CResizeDrag>(*this, index);
    return std::make_unique<CPullOutDrag>(*this, index);
}
