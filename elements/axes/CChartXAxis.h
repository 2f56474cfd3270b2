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
    /// What the labels that the axis draws cover of the chart, chart-relative.
    std::vector<CRect> LabelBoxes() const;
    /// The axis' own font, or a smaller one where the plot's least height has taken some of the labels' room.
    LOGFONTW LabelFont() const override;
    /// What the labels below the plot keep of their room however large the other texts: enough to be read.
    int LeastRoomBelowPlot() const;

private:
    /// The room below the plot that the labels are given; 0 where they stand elsewhere.
    int RoomBelowPlot() const;
    void DrawLabels(CChartDC& dc, const CRect& strip) override;
    /// Calls visit(text, cell, thinned) for each label that shows in a strip.
    template <class Visit>
    void ForEachLabel(const CRect& strip, Visit visit) const;
    int CalcLabelSkip(double slotSize) const;
    CRect LabelCell(const Ruler& ruler, const CRect& strip, int category) const;
    void DrawLabel(CChartDC& dc, const CString& text, CRect cell, bool thinned) const;
    /// Where DrawLabel puts a text of this size.
    CRect LabelBox(CSize text, const CRect& cell, bool thinned) const;
};
