#pragma once

#include "elements/series/CChartSeries.h"

/// A column, or a horizontal bar, for each value. A point lies in the middle of its bar's free end.
class CChart2Series : public CChartSeries
{
public:
    CChart2Series(CChartFrame& frame, int index) : CChartSeries(frame, index) {}

    /// Chart-relative, as of the last draw.
    CRect GetBarRect(int index) const { return m_bars.at(index); }
    int PointAtPos(CPoint point) const override;
    CRect PlaceDataLabel(int index, const CRect& box) const override;
    /// A column of automatic fill is filled like its series.
    COLORREF PointDialogAutomaticColor(int index) const override;

private:
    std::optional<CRect> BarOf(int index) const override;
    void CalcPoints() override;
    void DrawSeries(CChartDC& dc) override;
    void DrawSeriesHandles(CChartDC& dc, int index) const override;
    void DrawPointHandles(CChartDC& dc, int index) const override { DrawSeriesHandles(dc, index); }

    std::vector<CRect> m_bars;
};
