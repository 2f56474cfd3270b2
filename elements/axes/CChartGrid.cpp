/*
 * Draws the gridlines of one axis, makes them selectable and opens their format dialog. Visibility
 * and pattern live in the axis' properties, and the positions come from the axis' ruler, so lines
 * and ticks share their divisions. Drawing and handles use window coordinates, while the hit
 * region is built from the chart-relative plot.
 */
#include "elements/axes/CChartGrid.h"

#include "core/chart/CChart.h"
#include "dialogs/format/CGridFormatDlg.h"
#include "elements/axes/CChartAxis.h"
#include "elements/frame/CChartFrame.h"
#include "resources/ResourceIds.h"

#include <optional>

namespace
{

/// How far from a line a press still selects it.
constexpr int kHitReach = 5;

} // namespace

// The grid keeps a reference to its axis, which therefore has to outlive it.
CChartGrid::CChartGrid(CChartAxis& axis, UINT nameId)
    : CChartFrameElement(axis.Frame(), ELEMENT_KIND_GRID), m_axis(axis), m_nameId(nameId)
{
}

tagPATTERNPROPERTY& CChartGrid::GetGridProperty() const
{
    return m_axis.GetAxisProperty().patGrid;
}

bool CChartGrid::IsVisible() const
{
    return m_axis.GetAxisProperty().bShowGrid;
}

void CChartGrid::SetVisible(bool visible)
{
    m_axis.GetAxisProperty().bShowGrid = visible;
}

Ruler CChartGrid::LinesInWindow() const
{
    return m_axis.DivisionsOf(Data().m_rcPlot + Frame().GetChartOrigin());
}

void CChartGrid::Draw()
{
    const std::optional<Stroke> stroke = BorderStroke(GetGridProperty(), kBlack);
    if (m_axis.GetAxisProperty().bShowGrid != TRUE || !stroke)
        return;

    CChartDC& dc = *Frame().GetChartDC();
    dc.UsePen(stroke);
    const Ruler ruler = LinesInWindow();
    std::optional<CPoint> last;
    // Marks count from 1, which leaves out the foot, where the axis itself lies.
    for (int mark = 1; mark <= ruler.MarkCount(); ++mark)
    {
        // Where categories are narrower than a pixel, many gridlines fall on one, which needs drawing once.
        const Segment line = ruler.Across(mark);
        if (line.from != last)
            dc.Line(line.from, line.to);
        last = line.from;
    }
}

void CChartGrid::DrawHandles(CChartDC& dc)
{
    // A hidden grid gets no handles, even if it is still selected.
    if (!IsVisible())
        return;
    const Ruler ruler = LinesInWindow();
    for (int mark = 1; mark <= ruler.MarkCount(); ++mark)
    {
        if (const Segment line = ruler.Across(mark); HasHandles(line))
        {
            dc.InvertHandle(line.from);
            dc.InvertHandle(line.to);
        }
    }
}

void CChartGrid::BuildHitRegion()
{
    const Ruler ruler = m_axis.DivisionsOf(Data().m_rcPlot);
    // The reach extends across the line, not along it: an upright axis has level gridlines, so one
    // at y = 100 can be hit from about 95 to 105.
    const CSize reach = m_axis.IsUpright() ? CSize(0, kHitReach) : CSize(kHitReach, 0);
    // The ruler may hold more marks than the axis has divisions; those beyond get no hit band.
    const int lines = std::min(m_axis.GetAxisProperty().nDivisions, ruler.MarkCount());
    for (int mark = 1; mark <= lines; ++mark)
    {
        const Segment line = ruler.Across(mark);
        CRect band(line.from, line.to);
        // A line may run right to left or upwards, and inflating such a reversed rectangle would
        // not widen it properly. Inflating also gives the band its thickness, since a straight
        // line alone makes an empty rectangle.
        band.NormalizeRect();
        band.InflateRect(reach);
        AddToHitRegion(band);
    }
}

CString CChartGrid::GetTipText(CPoint point)
{
    return HitTest(point) ? LoadText(m_nameId) : CString();
}

void CChartGrid::OnContextMenu(CPoint windowPoint)
{
    ShowFormatMenu(windowPoint, IDS_FORMAT_GRIDLINES, ID_FORMAT_GRID, ID_CHART_CLEAR);
}

bool CChartGrid::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bSelected && LOWORD(wParam) == ID_FORMAT_GRID)
        FormatGrid();
    return CChartFrameElement::OnCommand(wParam, lParam);
}

void CChartGrid::FormatGrid()
{
    CGridFormatDlg dialog(Chart().m_pWnd);
    dialog.m_pattern = GetGridProperty();
    // Cancelling, or confirming the same pattern, leaves the data and its modified flag untouched.
    if (dialog.DoModal() != IDOK || dialog.m_pattern == GetGridProperty())
        return;
    GetGridProperty() = dialog.m_pattern;
    Data().m_bModified = true;
}
