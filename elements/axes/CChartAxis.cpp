/*
 * Draws an axis and passes mouse and menu input on to it and its titles. Drawing is split into
 * passes: Draw makes the line and ticks, DrawOverSeries the labels, and DrawTitles places the
 * titles before drawing them. The axis keeps no settings of its own: GetAxisProperty picks them
 * from the chart data by axis kind, and FormatAxis writes them back there. Rectangles are
 * chart-relative, so the chart origin is added before drawing.
 */
#include "elements/axes/CChartAxis.h"

#include "core/chart/CChart.h"
#include "dialogs/format/CXAxisFormatDlg.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CChartUnitTitle.h"
#include "resources/ResourceIds.h"

#include <optional>
#include <tuple>

namespace
{

constexpr int kTickLength = 4;

// Copies the limits into a tuple, so that a copy taken before the dialog can be compared with the
// data after it.
auto FixedLimits(const CChartData& data)
{
    return std::tuple(data.m_bFixedMin, data.m_bFixedMax, data.m_dFixedMin, data.m_dFixedMax);
}

} // namespace

CChartAxis::CChartAxis(CChartFrame& frame, AxisKind kind)
    : CChartFrameElement(frame, ELEMENT_KIND_AXIS), m_axisKind(kind)
{
}

// Defined here because the header only declares the title classes, and unique_ptr needs the
// complete types to delete them.
CChartAxis::~CChartAxis() = default;

tagAXISPROPERTY& CChartAxis::GetAxisProperty() const
{
    return m_axisKind == AxisKind::Value ? Data().m_axisY : Data().m_axisX;
}

// The value axis is upright unless the chart is horizontal; the category axis is upright only when
// it is.
bool CChartAxis::IsUpright() const
{
    return (m_axisKind == AxisKind::Value) != Frame().m_bHorizontal;
}

Ruler CChartAxis::DivisionsOf(const CRect& area) const
{
    return {area, IsUpright(), GetAxisProperty().nDivisions};
}

bool CChartAxis::IsVisible() const
{
    return GetAxisProperty().bVisible;
}

void CChartAxis::SetVisible(bool visible)
{
    GetAxisProperty().bVisible = visible;
}

bool CChartAxis::ShowsLabels() const
{
    return IsVisible() && GetAxisProperty().nDivisions >= 1;
}

void CChartAxis::Draw()
{
    if (!IsVisible())
        return;
    // Without a stroke for the line, the ticks are left out as well, since they share its pen.
    if (const std::optional<Stroke> stroke = BorderStroke(GetAxisProperty().patLine, kBlack))
    {
        CChartDC& dc = *Frame().GetChartDC();
        const CRect strip = GetAxisRect() + Frame().GetChartOrigin();
        dc.UsePen(stroke);
        DrawAxisLine(dc, strip);
        if (!GridlinesCoverTicks(*stroke))
            DrawTicks(dc, strip);
    }
}

/// The value axis' gridlines run across the plot from its ticks, and are drawn after them: of a pixel, they hide them.
bool CChartAxis::GridlinesCoverTicks(const Stroke& ticks) const
{
    // The conditions on the grid repeat those of CChartGrid::Draw, so that ticks are skipped only
    // where gridlines really appear. The plot must also be deeper than a tick: at 4 pixels or
    // less, a gridline might not hide all of it.
    const tagAXISPROPERTY& axis = GetAxisProperty();
    const std::optional<Stroke> gridlines = BorderStroke(axis.patGrid, kBlack);
    const CRect& plot = Data().m_rcPlot;
    return m_axisKind == AxisKind::Value && axis.bShowGrid == TRUE && gridlines && IsPlainPixelLine(*gridlines) &&
           IsPlainPixelLine(ticks) && (IsUpright() ? plot.Width() : plot.Height()) > kTickLength;
}

/// After the series, because the category labels lie on the plot wherever values fall below zero.
void CChartAxis::DrawOverSeries()
{
    if (!ShowsLabels())
        return;
    const tagAXISPROPERTY& axis = GetAxisProperty();
    CChartDC& dc = *Frame().GetChartDC();
    dc.UseFont(LabelFont(), axis.crColor);
    DrawLabels(dc, GetAxisRect() + Frame().GetChartOrigin());
}

// On an upright strip this is the right side, from the bottom up; on a flat one the top side, from
// left to right. DrawTicks and DrawHandles rely on the first point being the corner where the axes
// meet.
Segment CChartAxis::AxisLine(const CRect& strip) const
{
    return {IsUpright() ? strip.BottomRight() : strip.TopLeft(), CPoint(strip.right, strip.top)};
}

void CChartAxis::DrawAxisLine(CChartDC& dc, const CRect& strip) const
{
    const Segment line = AxisLine(strip);
    dc.Line(line.from, line.to);
}

void CChartAxis::DrawTicks(CChartDC& dc, const CRect& strip) const
{
    const Ruler ruler = DivisionsOf(strip);
    const CPoint corner = AxisLine(strip).from;
    // Window y grows downwards, so ticks of a flat axis go up into the plot with a negative
    // height, and those of an upright axis go right.
    const CSize inwards = IsUpright() ? CSize(kTickLength, 0) : CSize(0, -kTickLength);
    std::optional<CPoint> last;
    for (int mark = 1; mark <= ruler.MarkCount(); ++mark)
    {
        // Where categories are narrower than a pixel, many ticks fall on one, which needs drawing once.
        const CPoint foot = corner + ruler.Advance(mark);
        if (foot != last)
            dc.Line(foot, foot + inwards);
        last = foot;
    }
}

// While the whole plot is selected, the axis shows no tracker of its own.
void CChartAxis::DrawTracker()
{
    if (!Frame().IsPlotSelected())
        CChartFrameElement::DrawTracker();
}

void CChartAxis::DrawHandles(CChartDC& dc)
{
    const Segment line = AxisLine(GetAxisRect() + Frame().GetChartOrigin());
    dc.InvertHandle(line.from);
    dc.InvertHandle(line.to);
}

// The pointers are borrowed; the axis keeps ownership. The unit title may be missing, but m_pTitle
// is used untested here and in GetTipText, so it has to be set before either runs.
std::vector<CChartAxisTitle*> CChartAxis::Titles() const
{
    if (m_pUnitTitle)
        return {m_pTitle.get(), m_pUnitTitle.get()};
    return {m_pTitle.get()};
}

std::vector<CChartAxisTitle*> CChartAxis::ShownTitles() const
{
    std::vector<CChartAxisTitle*> titles = Titles();
    std::erase_if(titles, [](const CChartAxisTitle* title) { return !title->IsShown(); });
    return titles;
}

void CChartAxis::DrawTitles()
{
    PlaceTitles();
    for (CChartAxisTitle* title : ShownTitles())
        title->Draw();
}

void CChartAxis::PlaceTitles()
{
    // The tracker is synchronised after the placing, so that it follows the title's new position.
    for (CChartAxisTitle* title : ShownTitles())
    {
        title->PlaceDefault();
        title->SyncTracker();
    }
}

// Takes in hidden titles too and moves none, unlike PlaceTitles.
void CChartAxis::UpdateTitleRects()
{
    for (CChartAxisTitle* title : Titles())
        title->SyncTracker();
}

void CChartAxis::FitTitlesToText()
{
    for (CChartAxisTitle* title : ShownTitles())
        title->FitToText();
}

bool CChartAxis::HitTest(CPoint point)
{
    return IsVisible() && GetAxisRect().PtInRect(point);
}

CString CChartAxis::GetTipText(CPoint point)
{
    const bool values = m_axisKind == AxisKind::Value;
    // The title is asked first, so it wins where its tracker overlaps the axis strip. Its tracker
    // is in window coordinates, hence the added origin, while the strip is compared with the plain
    // point.
    if (m_pTitle->TrackerContains(point + Frame().GetChartOrigin()))
        return LoadText(values ? IDS_VALUE_AXIS_TITLE : IDS_CATEGORY_AXIS_TITLE);
    if (GetAxisRect().PtInRect(point))
        return LoadText(values ? IDS_VALUE_AXIS : IDS_CATEGORY_AXIS);
    return {};
}

// The first shown title under the point wins. With testOnly, neither the chart's hit code nor the
// selection changes.
bool CChartAxis::HitTestTitles(CPoint point, bool testOnly)
{
    for (CChartAxisTitle* title : ShownTitles())
    {
        if (!title->TrackerContains(point + Frame().GetChartOrigin()))
            continue;
        if (!testOnly)
        {
            Chart().m_nHit = CHART_HIT_PLOTTEXT;
            title->Select();
        }
        return true;
    }
    return false;
}

void CChartAxis::DeselectTitles()
{
    // Hidden titles are included, so that one hidden while selected does not stay selected.
    for (CChartAxisTitle* title : Titles())
    {
        title->ForbidHit();
        title->Deselect();
    }
}

void CChartAxis::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (Frame().IsPlotSelected())
        return;
    for (CChartAxisTitle* title : ShownTitles())
        title->OnLButtonDown(nFlags, point);
}

void CChartAxis::OnLButtonDblClk(UINT nFlags, CPoint windowPoint)
{
    for (CChartAxisTitle* title : ShownTitles())
        title->OnLButtonDblClk(nFlags, windowPoint);
}

void CChartAxis::OnRButtonUp(UINT nFlags, CPoint windowPoint)
{
    CChartFrameElement::OnRButtonUp(nFlags, windowPoint);
    for (CChartAxisTitle* title : ShownTitles())
        title->OnContextMenu(nFlags, windowPoint);
}

void CChartAxis::OnContextMenu(CPoint windowPoint)
{
    ShowFormatMenu(windowPoint, IDS_FORMAT_AXIS, ID_FORMAT_AXIS, ID_CHART_CLEAR);
}

bool CChartAxis::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bSelected && LOWORD(wParam) == ID_FORMAT_AXIS)
        FormatAxis();
    // Titles get every command, whether or not the axis is selected, and after the axis has
    // handled its own.
    for (CChartAxisTitle* title : Titles())
        title->OnCommand(wParam, lParam);
    Frame().UpdateReferenceSize(true);
    return CChartFrameElement::OnCommand(wParam, lParam);
}

void CChartAxis::FormatAxis()
{
    const tagPATTERNPROPERTY line = GetAxisProperty().patLine;
    const tagFONTPROPERTY font{GetAxisProperty().lf, GetAxisProperty().crColor, {}};
    // The dialog works on the chart data through m_pData, so a change to the fixed ends shows only
    // against this copy. The pattern and font, in contrast, are edited in the dialog's members and
    // copied back below.
    const auto limits = FixedLimits(Data());

    CXAxisFormatDlg dialog(Chart().m_pWnd);
    dialog.m_pattern = line;
    dialog.m_font = font;
    dialog.m_pData = &Data();
    // OK without any change returns here too, which leaves the modified flag alone.
    if (dialog.DoModal() != IDOK ||
        (dialog.m_pattern == line && dialog.m_font == font && FixedLimits(Data()) == limits))
        return;

    tagAXISPROPERTY& axis = GetAxisProperty();
    axis.patLine = dialog.m_pattern;
    axis.lf = dialog.m_font.lf;
    axis.crColor = dialog.m_font.crColor;
    Data().m_bModified = true;
}
