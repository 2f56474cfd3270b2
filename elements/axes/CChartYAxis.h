#pragma once

#include "elements/axes/AxisScale.h"
#include "elements/axes/CChartAxis.h"

/// The value axis. It finds the scale on which the series place their points, and makes room for its labels.
class CChartYAxis : public CChartAxis
{
public:
    explicit CChartYAxis(CChartFrame& frame);

    void Recalc() override;
    CRect GetAxisRect() const override;

private:
    std::optional<Stroke> AxisStroke() const override;
    void DrawLabels(CChartDC& dc, const CRect& strip) override;

    ValueRange CalcDataRange() const;
    bool KeepsLoadedScale() const;
    bool NeedsUnitTitle() const;
    void UpdateUnitTitle();
    double Divisor() const;
    int MeasureLabelWidth() const;
    int MeasureCategoryWidth() const;
    void MakeRoomForLabels(int labelWidth);
    void CalcAutoStep(int labelWidth);
    CRect FirstLabelBox(const CRect& strip) const;
    CString LabelText(double value) const;

    /// A unit title made from now on is one that the values have come to need, and is shown.
    bool m_bMade = false;
};
