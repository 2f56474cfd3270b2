#pragma once

#include "elements/series/CChartSeries.h"

/// The area between the points and the category axis or, when stacked, the series below. It has one look throughout.
class CChart3Series : public CChartSeries
{
public:
    CChart3Series(CChartFrame& frame, int index) : CChartSeries(frame, index) {}

    /// The point left of a position inside the area.
    int PointAtPos(CPoint point) const override;

private:
    void CalcPoints() override;
    void DrawSeries(CChartDC& dc) override;
    void DrawSeriesHandles(CChartDC& dc, int index) const override;

    /// In window coordinates: along the lower edge, and back through the points.
    std::vector<CPoint> BuildAreaPolygon() const;

    std::vector<CPoint> m_lowerEdge;
};
