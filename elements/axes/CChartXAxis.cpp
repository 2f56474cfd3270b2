#include "elements/axes/CChartXAxis.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "elements/axes/AxisScale.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CChartAxisTitle.h"

namespace
{

/// How far the zero line lies from the start of a value axis of this length.
int ZeroLineOffset(const tagAXISPROPERTY& values, int length)
{
    if (values.nDivisions < 1)
        return 0;
    const int divisionSize = length / values.nDivisions;
    return Truncate(static_cast<double>(DivisionsBelowZero(values.dMin, values.dStep)) * divisionSize);
}

} // namespace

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

CRect CChartXAxis::GetAxisRect() const
{
    const CChartData& data = Data();
    const CRect& plot = data.m_rcPlot;
    const int margin = Chart().GetMargin();
    if (IsUpright())
    {
        const int right = plot.left + ZeroLineOffset(data.m_axisY, plot.Width());
        return {right - std::max<int>(plot.left - data.m_rcLayout.left, 2 * margin), plot.top, right, plot.bottom};
    }

    const int top = plot.bottom - ZeroLineOffset(data.m_axisY, plot.Height());
    const int bottom = data.m_axisY.dMin < 0 ? top + 2 * margin + FontHeight(data.m_axisX.lf) : data.m_rcLayout.bottom;
    return {plot.left, top, plot.right, bottom};
}

std::optional<Stroke> CChartXAxis::AxisStroke() const
{
    // Drawn whatever its mode says, unlike the value axis.
    const tagPATTERNPROPERTY& line = GetAxisProperty().patLine;
    return Stroke{line.crBorder, line.nLineWidth, line.nLineStyle};
}

/// Every how many slots a label fits.
int CChartXAxis::CalcLabelSkip(int slotSize) const
{
    int largest = 0;
    for (const CString& label : Data().m_arrCategories)
    {
        const CSize extent = Chart().MeasureText(GetAxisProperty().lf, label);
        largest = std::max<int>(largest, IsUpright() ? extent.cy : extent.cx);
    }
    return largest / slotSize + 1;
}

void CChartXAxis::DrawLabels(CChartDC& dc, const CRect& strip)
{
    const Ruler ruler = DivisionsOf(strip);
    const int slot = ruler.SlotSize();
    if (slot == 0)
        return;

    const CRect firstCell = IsUpright()
                                ? CRect(strip.left, strip.bottom - slot, strip.right, strip.bottom)
                                : CRect(strip.left, strip.top + Chart().GetMargin(), strip.left + slot, strip.bottom);
    const CStringArray& labels = Data().m_arrCategories;
    const int count = std::min(Data().GetMaxValueCount(), labels.GetSize());
    const int skip = CalcLabelSkip(slot);
    for (int category = 0; category < count; category += skip)
        DrawLabel(dc, labels[category], firstCell + CPoint(ruler.Advance(category)), skip > 1);
}

/// A label among thinned ones is wider than its cell, so it starts at its point and runs on.
void CChartXAxis::DrawLabel(CChartDC& dc, const CString& text, CRect cell, bool thinned) const
{
    const bool centred = Frame().m_bPointsBetweenTicks;
    if (thinned)
    {
        const CPoint centre = cell.CenterPoint();
        dc.Text(CPoint(centred ? centre.x : cell.left, centre.y - FontHeight(GetAxisProperty().lf) / 2), text);
    }
    else
    {
        dc.TextInCell(text, cell, centred);
    }
}
