/*
 * Keeps the pie square and the one series in step with the chart's data. A draw first takes the
 * square anew where the data's pie rectangle has changed, then adds or drops the series, then
 * scales the slices to a square that was moved, and paints last. The slices are scaled only while
 * m_rcSquare and m_rcLastPlot differ.
 */
#include "elements/pie/CChart4Frame.h"

#include "core/chart/CChart.h"
#include "elements/frame/CChartOutFrame.h"
#include "elements/pie/CChart4Series.h"

CChart4Frame::CChart4Frame(CChart& chart) : CChartFrame(chart)
{
    UpdatePlotRect();
    SyncSeries();
}

std::unique_ptr<CChartSeries> CChart4Frame::CreateSeries(int /*nSeries*/)
{
    return std::make_unique<CChart4Series>(*this);
}

CChart4Series* CChart4Frame::Pie() const
{
    return static_cast<CChart4Series*>(GetSeries(0));
}

void CChart4Frame::SyncSeries()
{
    DropSurplusSeries();
    if (!Pie() && !Data().IsEmpty())
        AddSeries();
}

void CChart4Frame::DrawElements()
{
    CChartData& data = Data();
    if (m_rcSquare.IsRectEmpty() || m_rcPieSeen != data.m_rcPie || Chart().m_requests.dataReplaced)
        UpdatePlotRect();
    if (Chart().IsFreshDraw())
        data.m_patPlot.nFillMode = data.m_patPlot.nLineMode = MODE_NONE;

    SyncSeries();
    FollowSquare();
    PaintElements();
}

CRect CChart4Frame::CalcPieRect(const CRect& rect) const
{
    const CRect area = rect.IsRectEmpty() ? Data().m_rcLayout : rect;
    const int side = std::max(0, std::min(area.Width(), area.Height()));
    return {area.CenterPoint() - CSize(side / 2, side / 2), CSize(side, side)};
}

void CChart4Frame::UpdatePlotRect()
{
    // Whoever gives the data another pie rectangle moves the slices along with it.
    m_rcPieSeen = Data().m_rcPie;
    // Both squares are set alike, so FollowSquare finds no difference and does not scale the
    // slices a second time.
    m_rcSquare = m_rcLastPlot = CalcPieRect(m_rcPieSeen);
    PlotArea().SetTrackerRect(m_rcSquare + GetChartOrigin());
}

void CChart4Frame::ScaleToPlotRect(const CRect& /*oldLayout*/)
{
    FollowSquare();
}

void CChart4Frame::FollowSquare()
{
    // An empty square leaves m_rcLastPlot alone, so the slices are later scaled from the last
    // square that had a size.
    if (m_rcSquare == m_rcLastPlot || m_rcSquare.IsRectEmpty())
        return;
    if (CChart4Series* pie = Pie())
        pie->RescaleSlices(m_rcLastPlot);
    m_rcLastPlot = m_rcSquare;
}

bool CChart4Frame::HitTest(CPoint point)
{
    return (Pie() && Pie()->HitTest(point)) || m_rcSquare.PtInRect(point);
}
