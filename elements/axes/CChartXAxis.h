#pragma once

#include "elements/axes/CChartAxis.h"
#include "elements/axes/CategorySlots.h"

/// The category axis: one slot a category, along the value axis' zero line.
class CChartXAxis : public CChartAxis
{
public:
    explicit CChartXAxis(CChartFrame& frame);

    void Recalc() override;
    CRect GetAxisRect() const override;
    Ruler DivisionsOf(const CRect& area) const override;
    /// How wide each category is along an axis of this length.
    CategorySlots Slots(int length) const;

private:
    void DrawLabels(CChartDC& dc, const CRect& strip) override;
    int CalcLabelSkip(double slotSize) const;
    CRect LabelCell(const Ruler& ruler, const CRect& strip, int category) const;
    void DrawLabel(CChartDC& dc, const CString& text, CRect cell, bool thinned) const;
};
