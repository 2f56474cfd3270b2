/*
 * Draws the plot area's box and handles, and lets the user select, drag, clear and format it. The
 * rectangle itself lies in the chart's data, relative to the chart; the tracker holds a copy in
 * window coordinates, which UpdateTrackerRect renews from the data. In a drag it goes the other
 * way: the tracker's copy moves first, and the tracker writes the result to the frame while the
 * mouse is still moving.
 */
#include "elements/frame/CChartOutFrame.h"

#include "core/chart/CChart.h"
#include "core/model/Rectangles.h"
#include "dialogs/format/CDrawPtnFormatDlg.h"
#include "elements/frame/CChartFrame.h"
#include "resources/ResourceIds.h"

namespace
{

constexpr int kPlotHandleSize = 6;

/// The fill of a plot area whose pattern leaves the choice to the chart.
COLORREF AutomaticFill()
{
    return GetSysColor(COLOR_BTNFACE);
}

} // namespace

CChartOutFrame::CChartOutFrame(CChartFrame& frame)
    : CChartFrameElement(frame, ELEMENT_KIND_PLOTAREA), m_tracker(frame.Chart(), kPlotHandleSize)
{
    m_tracker.m_bPlotArea = true;
    UpdateTrackerRect();
}

void CChartOutFrame::SetTrackerRect(const CRect& windowRect)
{
    m_tracker.m_rect = windowRect;
    m_tracker.ShowHandles(true);
}

void CChartOutFrame::UpdateTrackerRect()
{
    SetTrackerRect(Frame().GetPlotRect(PlotRect::Plot) + Frame().GetChartOrigin());
}

bool CChartOutFrame::IsVisible() const
{
    return Data().m_bPlotVisible;
}

void CChartOutFrame::SetVisible(bool visible)
{
    Data().m_bPlotVisible = visible;
    // Showing the plot area again makes its fill automatic; the fill mode it had before it was
    // hidden does not come back.
    Data().m_patPlot.nFillMode = visible ? MODE_AUTOMATIC : MODE_NONE;
}

void CChartOutFrame::Draw()
{
    if (IsVisible())
        DrawPlotArea(Frame().GetPlotRect(PlotRect::Plot) + Frame().GetChartOrigin());
}

void CChartOutFrame::DrawPlotArea(const CRect& area)
{
    CChartDC& dc = *Frame().GetChartDC();
    const tagPATTERNPROPERTY& pattern = Data().m_patPlot;
    dc.Fill(area, FillColor(pattern, AutomaticFill()));
    dc.Outline(area + CRect(0, 0, 1, 1), BorderStroke(pattern, GetSysColor(COLOR_BTNSHADOW)));
}

void CChartOutFrame::DrawTracker()
{
    // Set from the selection at each draw, because SetTrackerRect turns the handles on whether or
    // not the plot area is selected.
    m_tracker.ShowHandles(m_bSelected);
    m_tracker.Draw(Frame().GetChartDC());
}

void CChartOutFrame::DrawDragOutline(const CRect* previousLayout) const
{
    const CSize thin(1, 1);
    const CPoint origin = Frame().GetChartOrigin();
    const CRect previous = previousLayout ? *previousLayout + origin : CRect();
    Frame().GetWindowDC().DrawDragRect(Frame().GetPlotRect(PlotRect::Layout) + origin, thin,
                                       previousLayout ? &previous : nullptr, thin);
}

bool CChartOutFrame::HitTest(CPoint point)
{
    return !Frame().IsElementSelected() && Frame().GetPlotRect(PlotRect::Plot).PtInRect(point);
}

bool CChartOutFrame::IsOnHandle(CPoint point) const
{
    const int hit = m_tracker.HitTest(point + Frame().GetChartOrigin());
    // hitMiddle is the inside of the box away from the handles, where a press may be meant for a
    // series.
    return hit != CRectTracker::hitNothing && hit != CRectTracker::hitMiddle;
}

bool CChartOutFrame::OnSetCursor(CWnd* pWnd, UINT /*nHitTest*/, UINT /*message*/)
{
    const int hit = m_tracker.HitTestCursor(pWnd);
    CChart::SetTrackerCursor(hit);
    return hit != CRectTracker::hitNothing;
}

void CChartOutFrame::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // The frame hands a left press to all its elements, so this one has to check that the press
    // has selected it.
    if (!m_bSelected || !Chart().m_pWnd)
        return;

    CChartFrame& frame = Frame();
    const CRect oldLayout = frame.GetPlotRect(PlotRect::Layout);
    const CRect oldPlot = frame.GetPlotRect(PlotRect::Plot);
    DrawDragOutline(nullptr);
    if (!m_tracker.Drag(point + frame.GetChartOrigin()))
    {
        // Both areas have followed the mouse, also in a drag that was then given up.
        frame.SetPlotRect(oldLayout, PlotRect::Layout);
        frame.SetPlotRect(oldPlot, PlotRect::Plot);
        return;
    }

    // The new rectangles are in the data by now, stored by the tracker during the drag. What
    // remains is to bring the pie rectangle and the texts after them.
    Data().m_bModified = true;
    StorePlotRect(oldPlot);
    frame.ScaleToPlotRect(oldLayout);
}

/// Keeps the pie rectangle in step, so that a change of type finds it where the plot is.
void CChartOutFrame::StorePlotRect(const CRect& oldPlot)
{
    const CRect plot = Frame().GetPlotRect(PlotRect::Plot);
    CRect& pie = Data().m_rcPie;
    // In a pie the plot is the pie rectangle; elsewhere the pie rectangle makes the same change as
    // the plot did from oldPlot.
    pie = Chart().IsPie() ? plot : FollowEdges(pie, oldPlot, plot);
}

void CChartOutFrame::OnContextMenu(CPoint windowPoint)
{
    ShowFormatMenu(windowPoint, IDS_FORMAT_PLOT_AREA, ID_FORMAT_PLOTAREA, ID_CHART_CLEAR);
}

bool CChartOutFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bSelected && LOWORD(wParam) == ID_FORMAT_PLOTAREA)
        FormatPlotArea();
    // The base class hides the plot area through SetVisible, which touches only the fill mode. A
    // border mode left standing would make FormatPlotArea count the area as visible again after
    // the next change.
    if (m_bSelected && LOWORD(wParam) == ID_CHART_CLEAR)
        Data().m_patPlot.nLineMode = MODE_NONE;
    // Needed after formatting too, since the base class asks for the repaint.
    return CChartFrameElement::OnCommand(wParam, lParam);
}

void CChartOutFrame::FormatPlotArea()
{
    CDrawPtnFormatDlg dialog(Chart().m_pWnd);
    dialog.m_pattern = Data().m_patPlot;
    dialog.m_crAutoFill = AutomaticFill(); // the sample shows the plot as the chart draws it
    dialog.m_strCaption = LoadText(IDS_FORMAT_PLOT_AREA);
    // OK without a change is treated like Cancel, so the chart is not marked as modified.
    if (dialog.DoModal() != IDOK || dialog.m_pattern == Data().m_patPlot)
        return;

    CChartData& data = Data();
    data.m_bModified = true;
    data.m_patPlot = dialog.m_pattern;
    // A fill or a border alone is enough to keep it visible; with neither it is in the same state
    // as after a clear.
    data.m_bPlotVisible = data.m_patPlot.nFillMode != MODE_NONE || data.m_patPlot.nLineMode != MODE_NONE;
}
