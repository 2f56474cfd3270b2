#include "elements/axes/CChartXAxis.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CChartAxisTitle.h"

#include <cstdint>

CChartXAxis::CChartXAxis(CChartFrame& frame) : CChartAxis(frame, AxisKind::Category)
{
    CChartXAxis::Recalc();
    m_pTitle = std::make_unique<CChartAxisTitle>(*this);
}

void CChartXAxis::Recalc()
{
    if (Data().IsEmpty())
        return;
    const int categories = Data().GetMaxValueCount();
    GetAxisProperty().nDivisions = !Frame().m_bPointsBetweenTicks && categories > 1 ? categories - 1 : categories;
}

CategorySlots CChartXAxis::Slots(int length) const
{
    const CChartFrame& frame = Frame();
    CategoryShape shape = CategoryShape::Points;
    if (frame.m_bColumnType)
        shape = frame.m_bStacked ? CategoryShape::Stack : CategoryShape::Columns;
    return DivideCategories(length, GetAxisProperty().nDivisions, shape, Data().SeriesCount());
}

Ruler CChartXAxis::DivisionsOf(const CRect& area) const
{
    const int divisions = GetAxisProperty().nDivisions;
    const CategorySlots slots = Slots(IsUpright() ? area.Height() : area.Width());
    if (slots.whole)
        return {area, IsUpright(), divisions};
    return {area, IsUpright(), slots.size, divisions};
}

CRect CChartXAxis::GetAxisRect() const
{
    const CChartData& data = Data();
    const CRect& plot = data.m_rcPlot;
    const int margin = Chart().GetMargin();
    const CChartYAxis& values = *Frame().ValueAxis();
    if (IsUpright())
    {
        const int right = plot.left + values.Divide(plot.Width()).zeroLine;
        return {right - std::max<int>(plot.left - data.m_rcLayout.left, 2 * margin), plot.top, right, plot.bottom};
    }

    const int top = plot.bottom - values.Divide(plot.Height()).zeroLine;
    const int bottom = data.m_axisY.dMin < 0 ? top + 2 * margin + FontHeight(data.m_axisX.lf) : data.m_rcLayout.bottom;
    return {plot.left, top, plot.right, bottom};
}

int CChartXAxis::RoomBelowPlot() const
{
    // Below the plot the labels are given the value axis' font height and a margin.
    const CChartData& data = Data();
    if (IsUpright() || data.m_axisY.dMin < 0)
        return 0;
    return FontHeight(data.m_axisY.lf) + Chart().GetMargin();
}

int CChartXAxis::LeastRoomBelowPlot() const
{
    // Labels shrink with their room (see LabelFont): a share of it keeps them at a height that can be read.
    const int room = RoomBelowPlot();
    const int height = FontHeight(GetAxisProperty().lf);
    if (room <= 0 || height <= kLegibleTextHeight)
        return std::max(room, 0);
    return static_cast<int>((std::int64_t{room} * kLegibleTextHeight + height - 1) / height);
}

LOGFONTW CChartXAxis::LabelFont() const
{
    // Where the plot keeps its least height at the labels' cost, they shrink in step, so that they neither run out of
    // their room nor under the title.
    LOGFONTW font = GetAxisProperty().lf;
    const CChartData& data = Data();
    const int room = RoomBelowPlot();
    if (room <= 0)
        return font;
    const int left = data.m_rcLayout.bottom - data.m_rcPlot.bottom;
    if (left >= room)
        return font;
    const LONG height = Truncate(font.lfHeight * (std::max(left, 0) / static_cast<double>(room)));
    // A height of 0 would ask for the font's usual size.
    font.lfHeight = height != 0 ? height : (font.lfHeight < 0 ? -1 : 1);
    return font;
}

/// Every how many slots a label fits. Thinned labels run on beyond their slots, so side by side they keep a blank's
/// width apart, or their digits would read as one number.
int CChartXAxis::CalcLabelSkip(double slotSize) const
{
    const LOGFONTW font = LabelFont();
    const CSize extent = Chart().MeasureLargestText(font, Data().m_arrCategories);
    const int largest = IsUpright() ? extent.cy : extent.cx;
    const int skip = Truncate(largest / slotSize) + 1;
    if (skip == 1 || IsUpright())
        return skip;
    return Truncate((largest + Chart().MeasureText(font, L" ").cx) / slotSize) + 1;
}

template <class Visit>
void CChartXAxis::ForEachLabel(const CRect& strip, Visit visit) const
{
    const Ruler ruler = DivisionsOf(strip);
    if (ruler.SlotSize() <= 0)
        return;

    const CStringArray& labels = Data().m_arrCategories;
    const int count = std::min(Data().GetMaxValueCount(), labels.GetSize());
    const int skip = CalcLabelSkip(ruler.SlotSize());
    for (int category = 0; category < count; category += skip)
        visit(labels[category], LabelCell(ruler, strip, category), skip > 1);
}

void CChartXAxis::DrawLabels(CChartDC& dc, const CRect& strip)
{
    ForEachLabel(strip,
                 [&](const CString& text, const CRect& cell, bool thinned) { DrawLabel(dc, text, cell, thinned); });
}

std::vector<CRect> CChartXAxis::LabelBoxes() const
{
    std::vector<CRect> boxes;
    if (!ShowsLabels())
        return boxes;
    const LOGFONTW font = LabelFont();
    ForEachLabel(GetAxisRect(), [&](const CString& text, const CRect& cell, bool thinned) {
        boxes.push_back(LabelBox(Chart().MeasureText(font, text), cell, thinned));
    });
    return boxes;
}

/// The slot of a category, below the axis or left of it.
CRect CChartXAxis::LabelCell(const Ruler& ruler, const CRect& strip, int category) const
{
    const CSize from = ruler.Advance(category);
    const CSize to = ruler.Advance(category + 1);
    if (IsUpright())
        return {strip.left, strip.bottom + to.cy, strip.right, strip.bottom + from.cy};
    return {strip.left + from.cx, strip.top + Chart().GetMargin(), strip.left + to.cx, strip.bottom};
}

/// A label among thinned ones is wider than its cell, so it starts at its point and runs on.
void CChartXAxis::DrawLabel(CChartDC& dc, const CString& text, CRect cell, bool thinned) const
{
    if (thinned)
        dc.Text(LabelBox(CSize(), cell, true).TopLeft(), text);
    else
        dc.TextInCell(text, cell,
                      (Frame().m_bPointsBetweenTicks ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

CRect CChartXAxis::LabelBox(CSize text, const CRect& cell, bool thinned) const
{
    const bool centred = Frame().m_bPointsBetweenTicks;
    const CPoint centre = cell.CenterPoint();
    if (thinned)
        return {CPoint(centred ? centre.x : cell.left, centre.y - FontHeight(LabelFont()) / 2), text};

    // Centred in its cell, or at its left edge, and cut off where it leaves the cell.
    const CPoint corner(centred ? cell.left + (cell.Width() - text.cx) / 2 : cell.left,
                        cell.top + (cell.Height() - text.cy) / 2);
    return CRect(corner, text) & cell;
}
