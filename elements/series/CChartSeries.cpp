/*
 * Turns the values of a series into points at each draw and answers questions about them until the
 * next. Draw clears the points, notes which cells are plotted, lets the virtual CalcPoints place
 * the points, then hands over to DrawSeries. Hit tests and handles work on the stored m_points,
 * which are chart-relative, so drawing adds the chart origin. Properties, by contrast, are looked
 * up through m_nIndex in the chart's current data.
 */
#include "elements/series/CChartSeries.h"

#include "core/chart/CChart.h"
#include "core/model/Palette.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CChartDataTitle.h"
#include "resources/ResourceIds.h"

#include <cmath>

namespace
{

/// How far a marker reaches from its point.
constexpr int kMarkerReach = 4;

} // namespace

CChartSeries::CChartSeries(CChartFrame& frame, int index)
    : CChartFrameElement(frame, ELEMENT_KIND_SERIES), m_nIndex(index)
{
}

CChartSeries::~CChartSeries() = default;

// Compares identity as well as index, since the chart may have a new frame, or another series at
// this index, while this object lives on. The count check guards the lookup in Record.
bool CChartSeries::IsInChart() const
{
    const CChart& chart = Chart();
    return chart.m_pFrame.get() == &Frame() && Frame().GetSeries(m_nIndex) == this && chart.m_pData &&
           m_nIndex < chart.m_pData->SeriesCount();
}

tagSERIESPROPERTY& CChartSeries::Record() const
{
    return Data().m_arrSeries[m_nIndex];
}

tagPOINTPROPERTY* CChartSeries::FindPointRecord(int index) const
{
    return IsInChart() && Record().points.IsValidIndex(index) ? &Record().points[index] : nullptr;
}

// Each respect is looked up by itself: a point with its own line mode but an automatic marker mode
// gets its own pattern for the line and the series' for the marker. The index is not checked here,
// so a record must exist for it.
const tagPATTERNPROPERTY& CChartSeries::PatternInForce(int index, int tagPATTERNPROPERTY::*mode) const
{
    const tagSERIESPROPERTY& series = Record();
    const tagPATTERNPROPERTY& own = series.points[index].pattern;
    return own.*mode == MODE_AUTOMATIC ? series.pattern : own;
}

COLORREF CChartSeries::AutomaticPointColor(int /*index*/) const
{
    return AutomaticColor(m_nIndex);
}

CChartPoint CChartSeries::GetPoint(int index)
{
    return {m_points.at(index), this, index};
}

bool CChartSeries::IsPlotted(int index) const
{
    // HasPoint goes first, so kNone and indices beyond the last draw never reach m_plotted.
    return HasPoint(index) && m_plotted[index];
}

double CChartSeries::GetValue(int index) const
{
    return HasPoint(index) ? StackedAt(index).top : 0.0;
}

StackedValue CChartSeries::StackedAt(int index) const
{
    return Frame().Stacks().At(m_nIndex, index);
}

double CChartSeries::GetCellValue(int index) const
{
    return HasPoint(index) ? CellValue(Data(), m_nIndex, index) : 0.0;
}

std::vector<double> CChartSeries::GetShares() const
{
    const ChartStacks& stacks = Frame().Stacks();
    const bool ofCategory = Frame().m_bPercent;
    // One total serves every point of the series, so it is computed once; category totals differ
    // by point and are fetched in the loop.
    const double seriesTotal = ofCategory ? 0 : SeriesTotal(Data(), m_nIndex);

    std::vector<double> shares;
    shares.reserve(m_points.size());
    for (int index = 0; index < GetPointCount(); ++index)
        shares.push_back(ShareOf(GetCellValue(index), ofCategory ? stacks.CategoryTotal(index) : seriesTotal));
    return shares;
}

std::vector<int> CChartSeries::JoinedPoints() const
{
    // A cell that the host leaves out, also one in front of the first value, has no place on the value axis: a line
    // to its point would show a value that the sheet does not hold.
    std::vector<int> joined;
    joined.reserve(m_points.size());
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (IsPlotted(index))
            joined.push_back(index);
    }
    return joined;
}

void CChartSeries::Draw()
{
    // CalcPoints appends, so without this the points of the previous draw would stay in front.
    m_points.clear();
    ReadPlotted();
    CalcPoints();
    DrawSeries(*Frame().GetChartDC());
}

void CChartSeries::ReadPlotted()
{
    CChartData& data = Data();
    // A host may lengthen an array that it has handed over.
    if (Record().points.GetSize() < data.GetValueCount(m_nIndex))
        data.SyncSeriesProperty(m_nIndex);
    m_plotted = data.PlottedPoints(m_nIndex);
}

SeriesLayout CChartSeries::CurrentLayout() const
{
    const CChartFrame& frame = Frame();
    const CChartData& data = Data();
    const CRect plot = frame.GetPlotRect(PlotRect::Plot);
    return {.orientation = Orientation(frame.m_bHorizontal, frame.CategoryAxis()->GetAxisRect()),
            .plot = plot,
            .divisions = data.m_axisX.nDivisions,
            .slots = frame.CategoryAxis()->Slots(frame.m_bHorizontal ? plot.Height() : plot.Width()),
            .betweenTicks = frame.m_bPointsBetweenTicks,
            .percent = frame.m_bPercent,
            .minimum = data.m_axisY.dMin,
            .maximum = data.m_axisY.dMax,
            .pixelsPerUnit = data.m_axisY.dPixelsPerUnit};
}

void CChartSeries::CalcPoints()
{
    m_layout = CurrentLayout();
    // Leaves the points empty, as Draw has just cleared them, so there is nothing to hit or label.
    if (m_layout.divisions <= 0)
        return;

    const ChartStacks& stacks = Frame().Stacks();
    const int count = stacks.ValueCount(m_nIndex);
    m_points.reserve(count);
    for (int index = 0; index < count; ++index)
        m_points.push_back(m_layout.PointAt(index, stacks.At(m_nIndex, index).top));
}

std::optional<Stroke> CChartSeries::ShapeOutline(const tagPATTERNPROPERTY& pattern)
{
    return pattern.nLineMode == MODE_AUTOMATIC ? Stroke{} : BorderStroke(pattern, kBlack);
}

void CChartSeries::DrawHandles(CChartDC& dc)
{
    if (m_bPointMode)
    {
        // A hot point of kNone, or one gone since the press, counts as not plotted and gets no
        // handles.
        if (IsPlotted(m_nHotPoint))
            DrawPointHandles(dc, m_nHotPoint);
        return;
    }
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (IsPlotted(index))
            DrawSeriesHandles(dc, index);
    }
}

void CChartSeries::DrawSeriesHandles(CChartDC& dc, int index) const
{
    dc.InvertHandle(m_points[index] + Frame().GetChartOrigin());
}

void CChartSeries::DrawPointHandles(CChartDC& dc, int index) const
{
    // The qualified call skips overrides of DrawSeriesHandles: a CChart3Series selected as a whole
    // is marked on both edges, but a point selected alone only at the point itself.
    CChartSeries::DrawSeriesHandles(dc, index);
}

bool CChartSeries::HitTest(CPoint point)
{
    return HitTestTitles(point, false) || HitTestBody(point);
}

int CChartSeries::PointAtPos(CPoint point) const
{
    // A point at (100, 50) is hit within a box from (96, 46) to (104, 54); where boxes overlap,
    // the lowest index wins.
    constexpr CRect marker(-kMarkerReach, -kMarkerReach, kMarkerReach, kMarkerReach);
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if ((marker + m_points[index]).PtInRect(point))
            return index;
    }
    return kNone;
}

CString CChartSeries::GetTipText(CPoint point)
{
    return PointTipText(PointAtPos(point));
}

CString CChartSeries::PointName(int index) const
{
    return FormatText(L" %s%d %s%d ", LoadText(IDS_SERIES).GetString(), m_nIndex + 1, LoadText(IDS_POINT).GetString(),
                      index + 1);
}

CString CChartSeries::PointTipText(int index) const
{
    if (!IsInChart() || !Data().Values(m_nIndex).IsValidIndex(index))
        return {};

    // Shows the value as the data holds it now, not the stacked value of the last draw.
    return PointName(index) + FormatText(L" %s %g", LoadText(IDS_VALUE).GetString(), Data().Values(m_nIndex)[index]);
}
