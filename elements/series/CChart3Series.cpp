/*
 * Draws a series as a closed band between its points and a second edge, m_lowerEdge, which holds
 * each value's stacked base. CalcPoints fills both edges, chart-relative and equally long, at
 * every draw; DrawSeries, the handles and the hit test then read them by the same index. The chart
 * origin is added only for drawing.
 */
#include "elements/series/CChart3Series.h"

#include "core/model/Palette.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/Polyline.h"

void CChart3Series::CalcPoints()
{
    CChartSeries::CalcPoints();

    m_lowerEdge.resize(m_points.size());
    for (int index = 0; index < GetPointCount(); ++index)
        m_lowerEdge[index] = Layout().PointAt(index, StackedAt(index).base);
}

std::vector<CPoint> CChart3Series::BuildAreaPolygon() const
{
    std::vector<CPoint> polygon = m_lowerEdge;
    // Running back from the last point closes the outline without crossing: three points give
    // lower 0, 1, 2, then upper 2, 1, 0.
    polygon.insert(polygon.end(), m_points.rbegin(), m_points.rend());
    const CPoint origin = Frame().GetChartOrigin();
    for (CPoint& vertex : polygon)
        vertex += origin;
    return polygon;
}

void CChart3Series::DrawSeries(CChartDC& dc)
{
    if (m_points.empty())
        return;

    const tagPATTERNPROPERTY& pattern = Record().pattern;
    std::vector<CPoint> polygon = BuildAreaPolygon();
    if (m_points.size() == 1 && polygon.size() == 2)
    {
        // A single category has no neighbour to run to, and would be a mere line: its area fills the plot's width.
        const int right = Layout().plot.right + Frame().GetChartOrigin().x;
        polygon = {polygon[0], {right, polygon[0].y}, {right, polygon[1].y}, polygon[1]};
    }
    dc.UseBrush(FillColor(pattern, AutomaticColor(GetIndex())));
    dc.UsePen(BorderStroke(pattern, pattern.crBorder));
    dc.Band(polygon);
}

void CChart3Series::DrawSeriesHandles(CChartDC& dc, int index) const
{
    CChartSeries::DrawSeriesHandles(dc, index);
    dc.InvertHandle(m_lowerEdge[index] + Frame().GetChartOrigin());
}

int CChart3Series::PointAtPos(CPoint point) const
{
    const std::optional<Crossing> upper = InterpolateY(m_points, point.x);
    const std::optional<Crossing> lower = InterpolateY(m_lowerEdge, point.x);
    if (!upper || !lower || !Layout().plot.PtInRect(point))
        return kNone;

    // A negative value can put its base above its point on screen, so the two are ordered first.
    // The test is strict: between edges at 40 and 90, only 41 to 89 hit.
    const auto [top, bottom] = std::minmax(upper->y, lower->y);
    return top < point.y && point.y < bottom ? upper->left : kNone;
}
