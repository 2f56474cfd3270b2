/*
 * Looks after the layout and plot rectangles, which lie in the chart's data, and fits the axis
 * texts and point labels to a plot area that changes size. InitReferenceSize notes a layout size
 * with the font heights that go with it, and ScaleToPlotRect works out new heights from those
 * notes, so they must be there before it runs. Base heights are a second set, with the chart's own
 * scale divided out.
 */
#include "elements/frame/CChartFrame.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "core/model/Rectangles.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/frame/CChartOutFrame.h"

namespace
{

/// The first guess at the room beside the plot area.
constexpr int kPlotInset = 10;

/// A font's height now, and at the chart's reference size.
struct ScaledHeight
{
    // Both members refer into the chart's data, so writing through a copy of this struct changes
    // the font record itself.
    LONG& current;
    int& base;
};

template <class Record>
ScaledHeight HeightOf(Record& record)
{
    return {record.lf.lfHeight, record.nBaseHeight};
}

auto AxisTextHeights(CChartData& data)
{
    // The position in this array is also the index into m_referenceHeights, so the two must agree
    // in order and in length, which is kAxisTextCount.
    return std::array{HeightOf(data.m_axisX),       HeightOf(data.m_axisY),           HeightOf(data.m_axisX.title),
                      HeightOf(data.m_axisY.title), HeightOf(data.m_axisX.unitTitle), HeightOf(data.m_axisY.unitTitle)};
}

template <class Action>
void ForEachLabelledPoint(CChartData& data, Action action)
{
    for (tagSERIESPROPERTY& series : data.m_arrSeries)
    {
        if (series.nLabelKind != LABEL_NONE)
            std::ranges::for_each(series.points, action);
    }
}

int ScaleHeight(int height, double factor)
{
    return LimitFontHeight(Round(height * factor));
}

/// The height that the chart's own scale turns into this one.
int BaseHeight(int height, const CChartData& data)
{
    // A text shown 12 high at a minimum scale of 0.5 has a base height of 24, as far as
    // LimitFontHeight allows it.
    return LimitFontHeight(Round(height / data.GetMinScale()));
}

/// Titles and labels keep their places relative to a plot that has been stretched.
void StretchTextPlaces(CChartData& data, double sx, double sy)
{
    const CPoint corner = data.m_rcChart.TopLeft();
    data.ScaleAxisTitles(corner, sx, sy);
    ForEachLabelledPoint(data, [&](tagPOINTPROPERTY& point) {
        data.ScaleRect(point.label.rect, corner.x, corner.y, sx, sy);
        point.ScaleLabelOffset(sx, sy);
    });
}

} // namespace

void CChartFrame::InitLayout()
{
    CChartData& data = Data();
    // A layout that the data already has is kept.
    if (!data.m_rcLayout.IsRectEmpty())
        return;

    const int margin = Chart().GetMargin();
    const int text = FontHeight(data.m_lfChart);
    const int legendWidth = data.m_bShowLegend && Chart().HasLegend() ? data.m_rcLegend.Width() : 0;
    // The legend narrows the layout on the right only. A chart of 400 by 300 at the origin with
    // margin 5, text height 12 and no legend has a border of 22: the layout area runs from (22,
    // 22) to (390, 278), and the plot from (37, 34) to (380, 261).
    const int border = 2 * margin + text;
    data.m_rcLayout = Uncrossed(data.m_rcChart - CRect(border, border, 2 * margin + legendWidth, border));
    data.m_rcPlot = Uncrossed(data.m_rcLayout - CRect(margin + kPlotInset, text, kPlotInset, text + margin));
    // A pie keeps the pie rectangle that it has; in other charts it starts out equal to the layout
    // area.
    if (!Chart().IsPie() || data.m_rcPie.IsRectEmpty())
        data.m_rcPie = data.m_rcLayout;
}

CRect CChartFrame::GetPlotRect(PlotRect which) const
{
    return which == PlotRect::Plot ? Data().m_rcPlot : Data().m_rcLayout;
}

void CChartFrame::SetPlotRect(const CRect& rect, PlotRect which)
{
    (which == PlotRect::Plot ? Data().m_rcPlot : Data().m_rcLayout) = rect;
}

void CChartFrame::SyncRects()
{
    if (m_pValueAxis)
        m_pValueAxis->UpdateTitleRects();
    if (m_pCategoryAxis)
        m_pCategoryAxis->UpdateTitleRects();
    m_pPlotArea->UpdateTrackerRect();
}

void CChartFrame::FitTitlesToText()
{
    if (m_pValueAxis)
        m_pValueAxis->FitTitlesToText();
    if (m_pCategoryAxis)
        m_pCategoryAxis->FitTitlesToText();
}

int CChartFrame::RoomBesidePlot() const
{
    return m_pValueAxis ? m_pValueAxis->RoomLeftOfPlot() + PlotInsets().cx : 0;
}

CSize CChartFrame::PlotInsets() const
{
    if (!m_pValueAxis)
        return {};
    const CChartData& data = Data();
    // A plot that reaches past the layout area counts as having no inset, not a negative one.
    return {std::max<LONG>(data.m_rcLayout.right - data.m_rcPlot.right, 0),
            std::max<LONG>(data.m_rcPlot.top - data.m_rcLayout.top, 0)};
}

void CChartFrame::InitReferenceSize()
{
    if (Chart().KeepsLayout())
        return;
    m_sizeReference = Data().m_rcLayout.Size();
    std::ranges::transform(AxisTextHeights(Data()), m_referenceHeights.begin(),
                           [](ScaledHeight height) { return height.current; });
}

void CChartFrame::UpdateReferenceSize(bool resetBase)
{
    CChartData& data = Data();
    // The tracker follows in every case, even where the notes below stay as they are.
    m_pPlotArea->UpdateTrackerRect();
    if (Chart().KeepsLayout() || (!resetBase && data.m_rcLayout.Size() == m_sizeReference))
        return;

    InitReferenceSize();
    // Point labels carry their reference height in the data, while that of the axis texts lies in
    // m_referenceHeights.
    ForEachLabelledPoint(data, [](tagPOINTPROPERTY& point) { point.nLabelRefHeight = point.label.lf.lfHeight; });
    if (resetBase)
        ResetBaseHeights();
}

void CChartFrame::ResetBaseHeights()
{
    CChartData& data = Data();
    for (const ScaledHeight height : AxisTextHeights(data))
        height.base = BaseHeight(height.current, data);
    ForEachLabelledPoint(
        data, [&](tagPOINTPROPERTY& point) { point.nLabelBaseHeight = BaseHeight(point.label.lf.lfHeight, data); });
}

// The new layout area must be stored already; only the old one is passed in.
void CChartFrame::ScaleToPlotRect(const CRect& oldLayout)
{
    CChartData& data = Data();
    const CSize size = data.m_rcLayout.Size();
    // The smaller ratio counts, so the text suits the tighter direction. From a reference of 400
    // by 200 to 600 by 220 the ratios are 1.5 and 1.1, and a text noted as 20 high becomes 22.
    const double scale = std::min(Ratio(size.cx, m_sizeReference.cx), Ratio(size.cy, m_sizeReference.cy));

    const auto heights = AxisTextHeights(data);
    for (int text = 0; text < kAxisTextCount; ++text)
        heights[text].current = ScaleHeight(m_referenceHeights[text], scale);
    ForEachLabelledPoint(
        data, [&](tagPOINTPROPERTY& point) { point.label.lf.lfHeight = ScaleHeight(point.nLabelRefHeight, scale); });
    if (scale != 1.0)
        ResetBaseHeights();

    // Places stretch separately across and down, and from the layout before this change; the
    // heights above use one factor, from the reference size.
    StretchTextPlaces(data, Ratio(size.cx, oldLayout.Width()), Ratio(size.cy, oldLayout.Height()));
}
