/*
 * Turns each value into a bar rectangle, then paints and hit-tests by those rectangles. CalcPoints
 * must run first, as it sizes and fills m_bars and moves each point to the middle of its bar's
 * value end. Positions go through the orientation, so the same code serves upright and lying bars.
 */
#include "elements/series/CChart2Series.h"

#include "core/model/CChartData.h"
#include "elements/frame/CChartFrame.h"

namespace
{

/// Narrower columns show no colour inside a one-pixel outline.
constexpr int kNarrowestOutlined = 3;

} // namespace

void CChart2Series::CalcPoints()
{
    CChartSeries::CalcPoints();

    const SeriesLayout& layout = Layout();
    const Orientation& orientation = layout.orientation;
    const int seriesCount = Data().SeriesCount();
    m_bars.resize(m_points.size());
    for (int index = 0; index < GetPointCount(); ++index)
    {
        const Span along =
            Frame().m_bStacked ? layout.StackedBar(index) : layout.ClusteredBar(index, GetIndex(), seriesCount);
        const Span height{orientation.Height(layout.PointAt(index, StackedAt(index).base)),
                          orientation.Height(m_points[index])};
        m_bars[index] = orientation.Box(along, height);
        // Overwrites the point that the height was read from, so it must come last. The height
        // stays; only the place along the axis changes.
        m_points[index] = orientation.At(orientation.Along(m_bars[index].CenterPoint()), height.to);
    }
}

void CChart2Series::DrawSeries(CChartDC& dc)
{
    const CPoint origin = Frame().GetChartOrigin();
    for (int index = 0; index < GetPointCount(); ++index)
    {
        const CRect bar = GetBarRect(index) + origin;
        const std::optional<COLORREF> fill =
            FillColor(PatternInForce(index, &tagPATTERNPROPERTY::nFillMode), AutomaticPointColor(index));
        dc.Fill(bar, fill);
        // A thin outline would cover a narrow column's colour, which the legend names.
        const int width = Layout().orientation.IsHorizontal() ? bar.Height() : bar.Width();
        // An unfilled bar is outlined at any width; a filled one is from 3 pixels, but not at 2.
        if (!fill || width >= kNarrowestOutlined)
            dc.Outline(bar, ShapeOutline(PatternInForce(index, &tagPATTERNPROPERTY::nLineMode)));
    }
}

void CChart2Series::DrawSeriesHandles(CChartDC& dc, int index) const
{
    dc.InvertHandle(GetBarRect(index).CenterPoint() + Frame().GetChartOrigin());
}

int CChart2Series::PointAtPos(CPoint point) const
{
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (GetBarRect(index).PtInRect(point))
            return index;
    }
    return kNone;
}

// A stacked label with a record ignores where its box came from: a box centred on (50, 20), for a
// bar centred on (60, 80) and an offset of (5, 0), ends up centred on (65, 80).
CRect CChart2Series::PlaceDataLabel(int index, const CRect& box) const
{
    if (!HasPoint(index))
        return box;

    // Beyond the end of a stacked piece, its label would lie on the next series' piece and be read as that one's.
    if (const tagPOINTPROPERTY* point = FindPointRecord(index); Frame().m_bStacked && point)
        return box + (m_bars[index].CenterPoint() + point->ptLabelOffset - box.CenterPoint());

    const Orientation& orientation = Layout().orientation;
    const int height = orientation.Height(m_points[index]);
    // To the left of a bar's end, the box must also clear its own width: one 40 wide moves by the
    // gap plus 40.
    if (orientation.IsHorizontal())
        return box + CPoint(height > 0 ? kLabelGap : -kLabelGap - box.Width(), 0);
    return box + CPoint(0, height >= 0 ? -kLabelGap : kLabelGap);
}

std::optional<CRect> CChart2Series::BarOf(int index) const
{
    return HasPoint(index) ? std::optional(m_bars[index]) : std::nullopt;
}

COLORREF CChart2Series::PointDialogAutomaticColor(int index) const
{
    const COLORREF automatic = AutomaticPointColor(index);
    return FillColor(Record().pattern, automatic).value_or(automatic);
}
