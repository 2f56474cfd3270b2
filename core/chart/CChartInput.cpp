/*
 * Handles the mouse, menu commands and the cursor for a chart that has been drawn. Each mouse
 * handler first asks TakesInput, then holds an InputScope while the frame, title, legend and
 * tracker do their part. A button press runs HitTest, which leaves its result in m_nHit; the
 * handlers for button release and commands read that field later instead of testing again. A
 * command goes to the elements first and reaches the chart's own dialogs only if the frame has not
 * handled it.
 */
#include "core/chart/CChart.h"

#include "classlib/window/CFileDialog.h"
#include "core/chart/CSheetChart.h"
#include "elements/PopupMenu.h"
#include "elements/TextBoxLook.h"
#include "elements/frame/CChartFrame.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CChartLegend.h"
#include "elements/titles/CChartTitle.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

constexpr DWORD kPictureDialogFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_PATHMUSTEXIST |
                                      OFN_CREATEPROMPT | OFN_NOREADONLYRETURN | OFN_EXPLORER | OFN_ENABLESIZING;

void ShowChartMenu(CWnd* window, CPoint point)
{
    ShowPopupMenu(window, point, TPM_LEFTALIGN,
                  {FormatItem(IDS_FORMAT_CHART_AREA, ID_FORMAT_CHARTAREA),
                   kMenuSeparator,
                   {IDS_CHART_TYPE, L"(&T)...", ID_CHART_TYPE},
                   {IDS_SOURCE_DATA, L"(&S)...", ID_CHART_SOURCEDATA},
                   {IDS_CHART_OPTIONS, L"(&O)...", ID_CHART_OPTIONS},
                   {IDS_DELETE_CHART, L"(&D)...", ID_CHART_DELETE},
                   kMenuSeparator,
                   {IDS_SAVE_PICTURE, L"(&P)...", ID_CHART_SAVEPICTURE}});
}

} // namespace

/// Spans the handling of one message, and keeps the elements that are retired meanwhile alive until it is over.
class CChart::InputScope
{
public:
    // Needs a frame, so it may be built only after TakesInput has said yes.
    explicit InputScope(CChart& chart) : m_chart(chart)
    {
        // The host may have taken series away since the last draw.
        chart.m_pFrame->DropSurplusSeries();
        ++chart.m_nInputDepth;
    }

    // Scopes nest when a modal loop inside one handler lets another message in. The depth then
    // goes 1, 2, 1, 0, and the retired elements go only at 0, when no outer handler can still be
    // running in one of them.
    ~InputScope()
    {
        if (--m_chart.m_nInputDepth == 0)
            m_chart.m_retired.clear();
    }

    // A copy would lower the depth a second time and free the retired elements too early.
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    CChart& m_chart;
};

// The type comparison shuts out the time between a change of chart type and the next draw, when
// the frame is still the one built for the old type.
bool CChart::TakesInput() const
{
    return IsDrawn() && !m_bWizard && m_pTracker && m_pFrame && m_pFrame->m_dwType == GetChartType();
}

// Takes a point relative to the chart's origin. The legend is tried before the title and the title
// before the plot, so where they overlap the earlier one gets the hit.
void CChart::HitTest(CPoint point)
{
    const CChartData& data = Data();
    if (!data.m_rcChart.PtInRect(point))
    {
        m_nHit = CHART_HIT_NONE;
        return;
    }

    m_pTitle->Deselect();
    if (IsLegendShown() && data.m_rcLegend.PtInRect(point))
    {
        m_nHit = CHART_HIT_LEGEND;
        m_pTitle->ForbidHit();
    }
    else if (IsTitleShown() && data.m_title.rect.PtInRect(point))
    {
        m_nHit = CHART_HIT_TITLE;
        m_pTitle->Select();
    }
    else
    {
        m_nHit = m_pFrame->HitTest(point) ? CHART_HIT_PLOT : CHART_HIT_CHARTAREA;
    }
}

bool CChart::IsTitleOrLegendHit() const
{
    return m_nHit == CHART_HIT_TITLE || m_nHit == CHART_HIT_LEGEND;
}

void CChart::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!TakesInput())
        return;
    const InputScope scope(*this);

    // With the origin at (100, 50), a press at (130, 70) in the window becomes (30, 20) in the
    // chart.
    const CPoint inChart = point - m_ptOrigin;
    HitTest(inChart);
    m_bMayDrag = m_nHit != CHART_HIT_NONE; // A press outside only deselects, even on a box that sticks out.
    m_pFrame->OnLButtonDown(nFlags, inChart);
    if (IsTitleShown())
        m_pTitle->OnLButtonDown(nFlags, inChart);
    if (IsLegendShown())
        m_pLegend->OnLButtonDown(nFlags, inChart);

    m_pTracker->ShowHandles(m_nHit == CHART_HIT_CHARTAREA);
    // The tracker's rectangle is in window coordinates, so the drag gets the untranslated point.
    if (m_nHit == CHART_HIT_CHARTAREA)
        TrackChart(point);
    else
        Invalidate();
}

/// The chart takes its new place and size at the next draw.
void CChart::TrackChart(CPoint press)
{
    if (!m_pWnd || !m_pWnd->m_hWnd)
        return;
    m_pWnd->PostMessage(WM_CHART_TRACKING, 1, MAKELPARAM(press.x, press.y));

    // While this is set, ApplyTrackerRect takes it in place of the tracker's own rectangle, so a
    // draw during the drag keeps the chart where it was.
    m_rectTrack = m_pTracker->m_rect;
    const bool moved = m_pTracker->Drag(press);
    m_rectTrack.reset();

    // The chart still has its old place here, so RefreshChart invalidates both that and the
    // tracker's new rectangle.
    if (moved)
        RefreshChart();
    else
        m_pWnd->InvalidateRect(m_pTracker->m_rect, false);
}

void CChart::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!TakesInput())
        return;
    const InputScope scope(*this);

    const CPoint inChart = point - m_ptOrigin;
    HitTest(inChart);
    m_pFrame->OnButtonDown(nFlags, inChart);
    if (m_pLegend)
        m_pLegend->SyncSelection();
    Invalidate();
}

// Unlike a press, a release hands on the point in window coordinates and leaves m_nHit as it was.
void CChart::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!TakesInput())
        return;
    const InputScope scope(*this);

    m_pFrame->OnLButtonUp(nFlags, point);
    Invalidate();
}

void CChart::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!TakesInput())
        return;
    const InputScope scope(*this);

    if (IsTitleShown())
        m_pTitle->OnLButtonDblClk(nFlags, point);
    m_pFrame->OnLButtonDblClk(nFlags, point);
}

void CChart::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!TakesInput())
        return;
    const InputScope scope(*this);

    m_pFrame->OnRButtonUp(nFlags, point);
    if (m_nHit == CHART_HIT_TITLE && IsTitleShown())
    {
        m_pTitle->OnContextMenu(nFlags, point);
    }
    else if (m_nHit == CHART_HIT_LEGEND && IsLegendShown())
    {
        m_pLegend->OnContextMenu(nFlags, point);
    }
    else if (m_nHit == CHART_HIT_CHARTAREA)
    {
        m_pTracker->ShowHandles(true);
        ShowChartMenu(m_pWnd, point);
    }
}

// Deleting the chart is left to the caller, which learns of it from the result. Taking away the
// last series counts as deleting the chart: with one series, hadSeries is true before the elements
// act and the data is empty after.
CommandResult CChart::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A command that gets through one of the chart's own modal loops could pull the chart from under that loop.
    if (!TakesInput() || m_nHit == CHART_HIT_NONE || m_nInputDepth > 0)
        return CommandResult::Ignored;
    const InputScope scope(*this);

    const UINT command = LOWORD(wParam);
    const bool hadSeries = !Data().IsEmpty();
    const bool handled = OfferToElements(wParam, lParam);
    const bool deletesSeries = command == ID_SERIES_DELETE || command == ID_LEGENDENTRY_DELETE;
    if (command == ID_CHART_DELETE || (deletesSeries && hadSeries && Data().IsEmpty()))
        return CommandResult::DeleteChart;
    if (handled)
        return CommandResult::Handled;

    const BOOL result = RunCommand(command);
    Invalidate(true);
    return result ? CommandResult::Handled : CommandResult::Ignored;
}

// Only the frame's answer can end the command. What the title or legend returns is dropped, so
// RunCommand still sees the command, and the chart is repainted afterwards.
bool CChart::OfferToElements(WPARAM wParam, LPARAM lParam)
{
    if (m_nHit != CHART_HIT_CHARTAREA && m_pFrame->OnCommand(wParam, lParam))
        return true;
    if (m_nHit == CHART_HIT_TITLE && IsTitleShown())
        m_pTitle->OnCommand(wParam, lParam);
    else if (m_nHit == CHART_HIT_LEGEND && IsLegendShown())
        m_pLegend->OnCommand(wParam, lParam);
    return false;
}

BOOL CChart::RunCommand(UINT command)
{
    switch (command)
    {
    case ID_FORMAT_CHARTAREA:
        return FormatChartArea();
    case ID_CHART_TYPE:
        return ChartTypeDialog();
    case ID_CHART_SOURCEDATA:
        return SourceDataDialog();
    case ID_CHART_OPTIONS:
        return ChartOptionsDialog();
    // Saving changes nothing in the chart, and FALSE makes OnCommand report the command as
    // ignored.
    case ID_CHART_SAVEPICTURE:
        SavePicture();
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CChart::FormatChartArea()
{
    if (m_nHit != CHART_HIT_CHARTAREA)
        return FALSE;

    const TextBoxLook current(Data().m_patChartArea, Data().m_lfChart, Data().m_crChart);
    // No look comes back if the dialog is cancelled; the data then stays unmodified, but the
    // command still counts as handled.
    if (const auto look = AskTextBoxLook(m_pWnd, IDS_FORMAT_CHART_AREA, current))
    {
        Data().m_bModified = true;
        Data().m_patChartArea = look->pattern;
        SetFontColor(look->font.crColor);
        SetChartFont(&look->font.lf);
        if (m_pFrame)
            m_pFrame->UpdateReferenceSize(true);
    }
    return TRUE;
}

/// Asks for a file name; the host writes the picture.
void CChart::SavePicture()
{
    // The dialog structure keeps bare pointers to this text and to the filters, so both must
    // outlive DoModal.
    const CString title = LoadText(IDS_PICTURE_DIALOG_TITLE);
    // The dialog wants each name and pattern ended by a zero, and one more zero at the end.
    std::wstring filters = LoadText(IDS_PICTURE_FILTERS).GetString();
    // "A|*.a" becomes A, zero, *.a; the line below adds a zero, and the string's own terminator is
    // the last one.
    std::ranges::replace(filters, L'|', L'\0');
    filters += L'\0';

    CFileDialog dialog(FALSE, L"bmp");
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrFilter = filters.c_str();
    dialog.m_ofn.Flags |= kPictureDialogFlags;
    if (dialog.DoModal() == IDOK && m_pOwner)
        Cells().SaveChartPicture(dialog.GetPathName(), m_pOwner->IndexOf(*this));
}

BOOL CChart::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (!TakesInput())
        return FALSE;

    // Elements are asked only over the middle, so the sizing cursors at the handles take
    // precedence. The legend comes before the frame, as in HitTest.
    const int hit = m_pTracker->HitTestCursor(pWnd);
    const bool elementSetIt =
        hit == CRectTracker::hitMiddle && ((IsLegendShown() && m_pLegend->OnSetCursor(pWnd, nHitTest, message)) ||
                                           m_pFrame->OnSetCursor(pWnd, nHitTest, message));
    if (!elementSetIt)
        SetTrackerCursor(hit);
    return TRUE;
}

void CChart::SetTrackerCursor(int trackerHit)
{
    // The corners clockwise from the top left, the sides clockwise from the top, and the middle.
    static const std::array cursors{IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                    IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_ARROW};
    // The tracker's hit codes index the table: 1, the top right corner, gives the NESW arrow and
    // 4, the top side, the vertical one. A negative code, for no hit, leaves the cursor alone.
    if (trackerHit >= 0 && trackerHit < std::ssize(cursors))
        ::SetCursor(::LoadCursorW(nullptr, cursors[trackerHit]));
}
