#pragma once

#include "elements/axes/CChartAxis.h"

/// The category axis: one slot a category, along the value axis' zero line.
class CChartXAxis : public CChartAxis
{
public:
    explicit CChartXAxis(CChartFrame& frame);

    void Recalc() override;
    CRect GetAxisRect() const override;

private:
    std::optional<Stroke> AxisStroke() const override;
    void DrawLabels(CChartDC& dc, const CRect& strip) override;
    int CalcLabelSkip(int slotSize) const;
    void DrawLabel(CChartDC& dc, const CString& text, CRect cell, bool thinned) const;
};
