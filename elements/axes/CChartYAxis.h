#pragma once

#include "elements/axes/AxisScale.h"
#include "elements/axes/CChartAxis.h"

#include <memory>
#include <vector>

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
    /// Of every label from the foot, as the scale now is.
    const std::vector<CString>& LabelTexts() const;

    /// The labels' texts and the scale they were made for: a draw measures the labels, maybe twice, and then draws
    /// them, and formatting each costs more than measuring it.
    struct LabelTextsOfScale
    {
        double min = 0;
        double step = 0;
        double divisor = 0;
        int divisions = -1;
        bool fixedMin = false;
        bool percent = false;
        std::vector<CString> texts;

        bool IsFor(const LabelTextsOfScale& scale) const;
    };

    FixedEnds m_fixed; ///< As of the last recalculation.
    /// Only while a draw lasts.
    mutable std::unique_ptr<LabelTextsOfScale> m_pLabelTexts;
    /// A unit title made from now on is one that the values have come to need, and is shown.
    bool m_bMade = false;
};
