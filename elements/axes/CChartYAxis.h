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
    Ruler DivisionsOf(const CRect& area) const override;
    /// Where the divisions lie on an axis of this length.
    ValueDivisions Divide(int length) const;
    /// The room between the layout area's left edge and the plot that the labels at the left will take, as the values
    /// now are.
    int RoomLeftOfPlot() const;

private:
    void DrawLabels(CChartDC& dc, const CRect& strip) override;

    ValueRange CalcDataRange() const;
    bool KeepsLoadedScale() const;
    bool NeedsUnitTitle() const;
    void UpdateUnitTitle();
    double Divisor() const;
    int MeasureLabelWidth(ValueRange range) const;
    int MeasureDrawnLabels() const;
    int MeasureCategoryWidth() const;
    void MakeRoomForLabels(int labelWidth);
    void CalcAutoStep(int labelWidth);
    CRect FirstLabelBox(const CRect& strip) const;
    double LabelValue(int label) const;
    CString LabelText(double value) const;

    FixedEnds m_fixed; ///< As of the last recalculation.
    /// A unit title made from now on is one that the values have come to need, and is shown.
    bool m_bMade = false;
};
