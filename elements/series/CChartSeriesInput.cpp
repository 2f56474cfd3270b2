// How a series answers the mouse and the commands of its menus.
#include "elements/series/CChartSeries.h"

#include "core/chart/CChart.h"
#include "core/chart/HostMessages.h"
#include "core/model/Palette.h"
#include "dialogs/format/CLgSymbolFormatDlg.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CValueDrag.h"
#include "elements/series/PatternDialog.h"
#include "elements/titles/CChartDataTitle.h"
#include "resources/ResourceIds.h"

// Only a call that finds the series already unselected ends the click sequence; one that finds it
// selected leaves both flags for the release that follows.
void CChartSeries::Deselect()
{
    // The previous press went elsewhere, so the next click on the series is a first click again.
    if (!m_bSelected)
        m_bSelectedAtButtonUp = m_bPointMode = false;
    CChartFrameElement::Deselect();
}

void CChartSeries::OnLButtonDown(UINT nFlags, CPoint point)
{
    CChartDataTitle* label = HitLabel();
    // An unselected series gets no drag from this press, and a press on a label goes to the label;
    // both take the series out of point mode.
    if (label || !m_bSelected)
    {
        m_bSelected = m_bPointMode = false;
        if (label)
            label->OnLButtonDown(nFlags, point);
        return;
    }

    const int index = PointAtPos(point);
    const auto drag = index != kNone && IsInChart() ? PrepareDrag(index, point) : nullptr;
    m_nHotPoint = index;
    if (drag)
        drag->DragPoint(point);
    Chart().InvalidateWindow();
}

std::unique_ptr<CSeriesDrag> CChartSeries::PrepareDrag(int index, CPoint press)
{
    Chart().m_requests.reload = true;
    return std::make_unique<CValueDrag>(*this, index, press);
}

void CChartSeries::OnLButtonUp(UINT /*nFlags*/, CPoint /*windowPoint*/)
{
    if (!Chart().m_pHost)
        return;

    // Reads the flag before the next line sets it. On the first click the flag is still false, so
    // the whole series is selected; on the second it is true, so point mode starts.
    m_bPointMode = m_bSelected && m_bSelectedAtButtonUp;
    m_bSelectedAtButtonUp = m_bSelected;
    if (m_bSelected)
        NotifyHostOfSelection();
}

void CChartSeries::NotifyHostOfSelection() const
{
    const std::optional<CellRange> range = IsInChart() ? Data().SeriesRange(m_nIndex) : std::nullopt;
    if (!range || !Chart().m_pWnd)
        return;

    const HWND chartWindow = Chart().m_pWnd->GetSafeHwnd();
    // A whole series reports its range, a single point its cell. The count check leaves out a
    // point beyond the range, which has no cell to report.
    if (!m_bPointMode)
        NotifySelectRange(chartWindow, *range);
    else if (m_nHotPoint != kNone && m_nHotPoint < range->CellCount())
        NotifySelectCell(chartWindow, range->Cell(m_nHotPoint));
}

void CChartSeries::OnLButtonDblClk(UINT nFlags, CPoint windowPoint)
{
    // The position comes in window coordinates while the labels are tested chart-relative, hence
    // the subtraction.
    const int index = HitTestDataTitles(windowPoint - Frame().GetChartOrigin());
    if (index != kNone)
        m_labels[index]->OnLButtonDblClk(nFlags, windowPoint);
}

void CChartSeries::OnRButtonUp(UINT nFlags, CPoint windowPoint)
{
    // Counts like a left release: on a series that stays selected, the next left click picks a
    // point. Point mode itself is left as it was.
    m_bSelectedAtButtonUp = m_bSelected;
    m_nHotPoint = PointAtPos(windowPoint - Frame().GetChartOrigin());
    if (CChartDataTitle* label = HitLabel())
    {
        label->Select();
        label->OnContextMenu(nFlags, windowPoint);
    }
    else if (m_bSelected)
    {
        OnContextMenu(windowPoint);
    }
}

void CChartSeries::OnContextMenu(CPoint windowPoint)
{
    if (!m_bPointMode)
        ShowFormatMenu(windowPoint, IDS_FORMAT_SERIES, ID_FORMAT_SERIES, ID_SERIES_DELETE);
    else if (m_nHotPoint != kNone)
        ShowFormatMenu(windowPoint, IDS_FORMAT_POINT, ID_FORMAT_POINT, ID_SERIES_DELETE);
}

bool CChartSeries::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CChartDataTitle* label = HitLabel())
        return label->OnCommand(wParam, lParam);

    // A redraw may have left fewer points than there were at the press; point mode then ends, and
    // the command is not carried out.
    if (m_bPointMode && !HasPoint(m_nHotPoint))
    {
        m_bPointMode = false;
        return false;
    }
    if (!m_bSelected || !IsInChart())
        return false;

    const UINT command = LOWORD(wParam);
    if (command == ID_FORMAT_POINT && m_bPointMode)
        GetPoint(m_nHotPoint).Format();
    const bool handled =
        (command == ID_FORMAT_SERIES && FormatSeries()) || (command == ID_SERIES_DELETE && DeleteSeries());
    // Runs after a cancelled dialog too. It still reaches the chart through this object, so
    // DeleteSeries must not destroy the series before returning.
    Chart().Invalidate();
    return handled;
}

bool CChartSeries::FormatSeries()
{
    const auto chosen = AskPattern(Record().pattern, IDS_FORMAT_SERIES, AutomaticColor(m_nIndex));
    // Cancelling counts as handled, while choosing the same pattern again returns false below. The
    // record is fetched only afterwards, since the series may have left the chart during the
    // dialog.
    if (!chosen || !IsInChart())
        return true;

    tagSERIESPROPERTY& record = Record();
    if (*chosen == record.pattern)
        return false;

    record.pattern = *chosen;
    // Replaces the patterns that single points had of their own.
    for (tagPOINTPROPERTY& point : record.points)
        point.pattern = PatternForPoints(*chosen);
    Data().m_bModified = true;
    return true;
}

std::optional<tagPATTERNPROPERTY> CChartSeries::AskPattern(const tagPATTERNPROPERTY& current, UINT captionId,
                                                           COLORREF automatic) const
{
    return RunPatternDialog<CLgSymbolFormatDlg>(Chart().m_pWnd, current, captionId, automatic);
}

tagPATTERNPROPERTY CChartSeries::PatternForPoints(tagPATTERNPROPERTY pattern) const
{
    // An automatic fill mode makes PatternInForce fall back to the series' pattern for the fill;
    // the other modes reach the point as chosen.
    pattern.nFillMode = MODE_AUTOMATIC;
    return pattern;
}

bool CChartSeries::DeleteSeries()
{
    Chart().RemoveSeries(m_nIndex);
    return true;
}
