// How a pie keeps its stored slices in step with its values and its square.
#include "elements/pie/CChart4Series.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "elements/frame/CChartFrame.h"
#include "elements/pie/PieGeometry.h"

namespace
{

/// In a smaller square the ends of the arcs are too coarse to be scaled up.
constexpr int kCoarseSide = 40;

} // namespace

CChart4Series::CChart4Series(CChartFrame& frame) : CChartSeries(frame, 0), m_strRange(RangeText())
{
    if (GetPieItems().IsEmpty())
        ResetPie();
    m_nExplodeDistance = ExplodeDistance(GetPieItems(), PieCentre());
}

PieItems& CChart4Series::GetPieItems() const
{
    return Data().m_arrPieItems;
}

CRect CChart4Series::PieSquare() const
{
    return Frame().GetPlotRect(PlotRect::Plot);
}

CString CChart4Series::RangeText() const
{
    return Data().m_arrRanges.IsEmpty() ? CString() : Data().m_arrRanges[0];
}

void CChart4Series::CalcPoints()
{
    FitSlices(SharesOf(Data().Values(0)));
    m_strRange = RangeText();
    m_rcDrawnSquare = PieSquare();

    const PieItems& slices = GetPieItems();
    if (IsBlank(slices))
        return;

    const double radius = GetRadius(slices);
    const CPoint centre = PieCentre();
    m_points.reserve(slices.GetSize());
    for (const tagPieItem& slice : slices)
        m_points.push_back(SliceLabelPoint(slice, centre, radius));
}

void CChart4Series::FitSlices(Shares shares)
{
    // How far apart the slices stand is read again from them wherever they may have been moved.
    const CChart& chart = Chart();
    if (chart.IsFreshDraw() || IsResized() || chart.m_requests.dataReplaced || chart.m_nHit == CHART_HIT_CHARTAREA)
        m_nExplodeDistance = ExplodeDistance(GetPieItems(), PieCentre());

    // A pie of nothing, and slices that no longer fit the square, start again from a closed pie.
    const bool showsNothing = std::ranges::all_of(shares, [](double share) { return share == 0; });
    if (showsNothing || HasOutgrownSlices())
        ResetPie();
    if (showsNothing)
        return;

    // Slices of other cells are laid out anew; the others keep their places, where they can, and follow the shares.
    if (HasNewCells())
        RebuildSlices(shares);
    else if (!HasUsableSlices(static_cast<int>(shares.size())))
        ResetPie();
    else if (!ShowsShares(GetPieItems(), shares))
        Reshare(GetPieItems(), shares, PieCentre());
}

bool CChart4Series::IsResized() const
{
    return !m_rcDrawnSquare.IsRectNull() && m_rcDrawnSquare.Width() != PieSquare().Width();
}

bool CChart4Series::HasOutgrownSlices() const
{
    // While the chart was of another type its slices did not follow its size; and a square too small leaves the ends
    // of the arcs too coarse to be scaled up.
    return (Chart().IsFreshDraw() && !FillsSquare(GetPieItems(), PieSquare())) ||
           (IsResized() && m_rcDrawnSquare.Width() < kCoarseSide);
}

bool CChart4Series::HasNewCells() const
{
    return RangeText() != m_strRange || (Chart().IsFreshDraw() && !m_strRange.IsEmpty());
}

bool CChart4Series::HasUsableSlices(int count) const
{
    const PieItems& slices = GetPieItems();
    const CRect& chart = Data().m_rcChart;
    const double radius = GetRadius(slices);
    return slices.GetSize() == count && !IsBlank(slices) && radius > 0 && radius <= chart.Width() + chart.Height();
}

void CChart4Series::RebuildSlices(Shares shares)
{
    const CRect square = PieSquare();
    if (m_nExplodeDistance >= square.Width() / 2)
        m_nExplodeDistance = 0; // nothing would be left of the slices
    GetPieItems() = ExplodedPie(shares, square, m_nExplodeDistance);
}

void CChart4Series::ResetPie()
{
    GetPieItems() = ClosedPie(SharesOf(Data().Values(0)), PieSquare());
    m_nExplodeDistance = 0;
}

void CChart4Series::RescaleSlices(const CRect& oldSquare)
{
    Data().MovePie(oldSquare, PieSquare());

    PieItems& slices = GetPieItems();
    const CPoint centre = PieCentre();
    const double radius = GetRadius(slices);
    for (tagPieItem& slice : slices)
    {
        const CSize direction = SliceLabelPoint(slice, centre, radius) - centre;
        const CSize back =
            KeepInPlot(GetSliceRect(slice, radius), Data().m_rcChart, direction, slice.ptCenter - centre);
        slice = Moved(slice, -back);
    }
    m_nExplodeDistance = ExplodeDistance(slices, centre);
}

int CChart4Series::ClampExplode(int draggedSlice, int change) const
{
    const PieItems& slices = GetPieItems();
    const int wanted = Truncate(Length(slices[draggedSlice].ptCenter - PieCentre())) + change;
    return std::min(wanted - m_nExplodeDistance, Truncate(GetRadius(slices) / 2));
}

void CChart4Series::Explode(int draggedSlice, int change)
{
    const int further = ClampExplode(draggedSlice, change);
    ExplodePie(GetPieItems(), PieCentre(), m_nExplodeDistance + further, further);
    m_nExplodeDistance = ExplodeDistance(GetPieItems(), PieCentre());
}
