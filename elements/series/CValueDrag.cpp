#include "elements/series/CValueDrag.h"

#include "classlib/gdi/CSelectGuard.h"
#include "core/model/CChartData.h"
#include "core/model/Numeric.h"
#include "elements/frame/CChartFrame.h"
#include "elements/paint/Stroke.h"
#include "elements/series/CChartSeries.h"
#include "elements/series/CDragToolTip.h"

#include <algorithm>

namespace
{

/// The length of the ghost of a point that has no neighbour to be joined to.
constexpr int kStubLength = 40;

/// Less than half of the last decimal shown reads as zero.
constexpr double kHalfDecimal = 0.5;

} // namespace

CValueDrag::CValueDrag(CChartSeries& series, int index, CPoint press)
    : CSeriesDrag(series, index), m_bWholeSeries(!series.IsInPointMode()), m_layout(series.Layout()),
      m_ptPoint(series.Points()[index])
{
    if (m_bWholeSeries)
        OutlineSeries();
    else if (series.IsPlotted(index))
        OutlinePoint(press);
}

// The ghost runs where the line does: from the dragged point to its neighbours on the line.
void CValueDrag::OutlinePoint(CPoint press)
{
    const std::vector<CPoint>& points = m_series.Points();
    const std::vector<int> joined = m_series.JoinedPoints();
    const auto dragged = std::ranges::find(joined, m_nIndex);
    if (dragged == joined.end())
        return;
    if (joined.size() == 1)
        m_ghost.push_back({press - CSize(kStubLength, 0), true});
    if (dragged != joined.begin())
        m_ghost.push_back({points[*(dragged - 1)], false});
    m_ghost.push_back({press, true});
    if (dragged + 1 < joined.end())
        m_ghost.push_back({points[*(dragged + 1)], false});
}

void CValueDrag::OutlineSeries()
{
    for (const int index : m_series.JoinedPoints())
        m_ghost.push_back({m_series.Points()[index], true});
}

CPoint CValueDrag::Constrain(CPoint press, CPoint mouse) const
{
    const Orientation& orientation = m_layout.orientation;
    return orientation.At(orientation.Along(press), orientation.Height(mouse));
}

void CValueDrag::MoveGhost(CPoint from, CPoint to)
{
    m_moved += to - from;
}

void CValueDrag::DrawGhost(CDC& dc, CPoint origin) const
{
    std::vector<CPoint> corners;
    corners.reserve(m_ghost.size());
    for (const Vertex& vertex : m_ghost)
        corners.push_back(vertex.position + origin + (vertex.dragged ? m_moved : CSize()));

    // Black leaves the screen as it is in XOR mode: what shows are the gaps, in the white background colour.
    const CPen pen(PS_DOT, 1, kBlack);
    const CSelectGuard selected(dc, pen);
    dc.Polyline(corners.data(), static_cast<int>(corners.size()));
}

double CValueDrag::CurrentValue() const
{
    return FiniteOrZero(m_series.Data().Values(m_series.GetIndex())[m_nIndex]);
}

std::optional<double> CValueDrag::DraggedValue() const
{
    if (m_ghost.empty())
        return std::nullopt;
    const double top = m_layout.ValueFromPoint(m_ptPoint + m_moved);
    return ValueForTop(m_series.Data(), m_series.Frame().Stacks(), m_series.GetIndex(), m_nIndex, top);
}

// The tip shows what the dragged point's cell is given, or how far that cell moves, as the cell keeps it.
CString CValueDrag::TipText() const
{
    const CChartData& data = m_series.Data();
    const double scale = data.GetDecimalScale();
    const double written = RoundForCell(DraggedValue().value_or(CurrentValue()), scale);
    double shown = m_bWholeSeries ? written - CurrentValue() : written;
    if (std::abs(shown) * scale < kHalfDecimal)
        shown = 0; // without the sign of a shift down that comes to nothing
    return FormatText(L" %.*f ", ValueTipDecimals(data), shown);
}

void CValueDrag::ApplyDrag()
{
    const std::optional<double> value = DraggedValue();
    if (!value)
        return;

    if (m_bWholeSeries)
        WriteBackSeries(*value - CurrentValue());
    else
        WriteBackPoint(*value);
}

void CValueDrag::WriteBackSeries(double shift) const
{
    std::vector<PointValue> points;
    for (const double value : m_series.Data().Values(m_series.GetIndex()))
        points.push_back({static_cast<int>(points.size()), value + shift});
    WriteBack(points);
}
