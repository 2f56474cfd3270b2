/*
 * Turns mouse presses and menu commands into a selection and into changes of the chart's data. The
 * selection is the pair m_selection and m_nSelectedEntry, which this code changes only through
 * Select, so that the tracker's handles follow it. It decides what the context menu offers, and
 * the chosen command comes back through OnCommand, which acts on the entry selected then. Presses
 * are tested against the rectangles of the last layout, that is, against what was last painted.
 */
#include "elements/legend/CChartLegend.h"

#include "core/chart/CChart.h"
#include "elements/PopupMenu.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace
{

/// The box cannot be dragged smaller than its largest entry plus this.
constexpr int kSmallestPadding = 4;

} // namespace

// Leaving out the entry resets the index, so a selection of the box or of nothing never keeps an
// old one.
void CChartLegend::Select(LegendSelection selection, int entry)
{
    m_selection = selection;
    m_nSelectedEntry = entry;
    m_tracker.ShowHandles(selection == LEGEND_SEL_BOX);
}

// Entries without room have empty rectangles, which contain no point, so they cannot be hit.
bool CChartLegend::SelectEntryAt(CPoint point)
{
    const auto found = std::ranges::find_if(m_entryRects, [&](const CRect& entry) { return entry.PtInRect(point); });
    if (found == m_entryRects.end())
        return false;

    const int index = static_cast<int>(found - m_entryRects.begin());
    Select(SymbolRectOf(index).PtInRect(point) ? LEGEND_SEL_SYMBOL : LEGEND_SEL_TEXT, index);
    return true;
}

// Compares with the present count, since data may have shrunk after the selection was made.
bool CChartLegend::HasSelectedEntry() const
{
    return m_nSelectedEntry != kNoEntry && m_nSelectedEntry < EntryCount();
}

bool CChartLegend::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (EntryCount() == 0 || !Data().m_rcLegend.PtInRect(point))
    {
        Select(LEGEND_SEL_NONE);
        return false;
    }

    // The first press takes the legend as a whole; only later ones reach its entries.
    if (m_selection != LEGEND_SEL_NONE && SelectEntryAt(point))
        return true;

    // Read before Select resets the index. A press beside the entries while one is selected only
    // goes back to the box; the next such press can drag it.
    const bool leavesEntry = m_nSelectedEntry != kNoEntry;
    Select(LEGEND_SEL_BOX);
    if (!leavesEntry)
        TrackBox(point);
    return true;
}

void CChartLegend::TrackBox(CPoint point)
{
    // Uses the sizes as last drawn: entries up to 80 wide and 16 high allow a box of 84 by 20.
    m_tracker.m_sizeMin = CSize(m_sizes.widest + kSmallestPadding, m_sizes.tallest + kSmallestPadding);
    if (m_tracker.Drag(point + m_chart.m_ptOrigin))
    {
        Data().m_rcLegend = m_tracker.m_rect - m_chart.m_ptOrigin;
        Data().m_bModified = true;
    }
}

// A right press on the legend keeps a selected entry, so that the menu can apply to it; one
// elsewhere clears the selection.
void CChartLegend::SyncSelection()
{
    if (!Data().m_bShowLegend)
        return;

    if (m_chart.m_nHit != CHART_HIT_LEGEND)
        Select(LEGEND_SEL_NONE);
    else if (m_selection == LEGEND_SEL_NONE)
        Select(LEGEND_SEL_BOX);
}

bool CChartLegend::OnSetCursor(CWnd* pWnd, UINT /*nHitTest*/, UINT /*message*/)
{
    const int hit = m_tracker.HitTestCursor(pWnd);
    CChart::SetTrackerCursor(hit);
    return hit != CRectTracker::hitNothing;
}

void CChartLegend::OnContextMenu(UINT /*nFlags*/, CPoint windowPoint)
{
    if (EntryCount() == 0)
        return;
    if (m_selection == LEGEND_SEL_NONE)
        Select(LEGEND_SEL_BOX);

    MenuItem format = FormatItem(IDS_FORMAT_LEGEND, ID_FORMAT_LEGEND);
    MenuItem clear = ClearItem(ID_LEGEND_CLEAR);
    // With a name selected, only the format item changes and clearing still hides the whole
    // legend. With a symbol selected, the clear item deletes instead.
    if (m_selection == LEGEND_SEL_TEXT)
    {
        format = FormatItem(IDS_FORMAT_LEGEND_ENTRY, ID_FORMAT_LEGENDENTRY);
    }
    else if (m_selection == LEGEND_SEL_SYMBOL)
    {
        format = FormatItem(IDS_FORMAT_LEGEND_SYMBOL, ID_FORMAT_LEGENDSYMBOL);
        clear = ClearItem(ID_LEGENDENTRY_DELETE);
    }
    ShowPopupMenu(m_chart.m_pWnd, windowPoint, TPM_RIGHTBUTTON, {format, kMenuSeparator, clear});
}

bool CChartLegend::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    // Menu commands have a high word of zero; accelerators and control notifications that carry a
    // code are not run.
    if (HIWORD(wParam) == 0)
        RunCommand(LOWORD(wParam));
    // With no series left there is no repaint here; the caller learns of it from the result.
    if (wParam == ID_LEGENDENTRY_DELETE && Data().IsEmpty())
        return true;

    m_chart.Invalidate();
    return false;
}

void CChartLegend::RunCommand(UINT command)
{
    switch (command)
    {
    case ID_FORMAT_LEGEND:
        return FormatLegend();
    case ID_FORMAT_LEGENDENTRY:
        return FormatEntryText();
    case ID_FORMAT_LEGENDSYMBOL:
        return FormatEntrySymbol();
    case ID_LEGEND_CLEAR:
        return Hide();
    case ID_LEGENDENTRY_DELETE:
        return DeleteEntrySeries();
    default:
        return;
    }
}

// Hiding a legend that is already hidden does not mark the data as modified.
void CChartLegend::Hide()
{
    if (Data().m_bShowLegend)
        Data().m_bModified = true;
    Data().m_bShowLegend = FALSE;
    Select(LEGEND_SEL_NONE);
}

void CChartLegend::DeleteEntrySeries()
{
    if (HasSelectedEntry())
        m_chart.RemoveSeries(m_nSelectedEntry);
}
