#pragma once

#include "elements/frame/CChartFrame.h"

class CChart4Series;

/// The plot frame of a pie chart. It has no axes and shows only the first series; its plot area and its layout area
/// are both the pie square, the largest square in the middle of the data's pie rectangle.
class CChart4Frame : public CChartFrame
{
public:
    explicit CChart4Frame(CChart& chart);

    void DrawElements() override;
    void SyncSeries() override;
    CRect GetPlotRect(PlotRect /*which*/) const override { return m_rcSquare; }
    void SetPlotRect(const CRect& rect, PlotRect /*which*/) override { m_rcSquare = rect; }
    void UpdatePlotRect() override;
    void ScaleToPlotRect(const CRect& oldLayout) override;
    bool HitTest(CPoint point) override;

private:
    std::unique_ptr<CChartSeries> CreateSeries(int nSeries) override;
    CRect CalcPieRect(const CRect& rect) const;
    /// Null while the data has no series.
    CChart4Series* Pie() const;
    /// Takes the slices along when the user has dragged the square.
    void FollowSquare();

    CRect m_rcSquare;
    CRect m_rcLastPlot; ///< The square that the slices were last fitted to.
    CRect m_rcPieSeen;  ///< The pie rectangle from which the square was taken.
};
