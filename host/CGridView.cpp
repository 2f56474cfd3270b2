// The part of the grid that concerns charts: painting them, and forwarding input to them.

#include "host/CGridView.h"

#include "classlib/gdi/CMemoryDC.h"
#include "classlib/gdi/CPaintDC.h"
#include "classlib/gdi/CSelectGuard.h"

#include <utility>

namespace
{
constexpr UINT kGridId = 1;
// Ties the editor to its message map entry: its EN_KILLFOCUS carries this id and ends in
// CommitEdit.
constexpr UINT kEditorId = 2;
} // namespace

BEGIN_MESSAGE_MAP(CGridView, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_EN_KILLFOCUS(kEditorId, &CGridView::CommitEdit)
END_MESSAGE_MAP()

void CGridView::CreateInHost()
{
    // No background brush: every pixel comes from OnPaint, so nothing flickers.
    Create(AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW)), L"",
           WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, CRect(), &m_host, kGridId);
    // Without WS_VISIBLE and with an empty rectangle it stays unseen until a cell is edited.
    m_editor.Create(WS_BORDER | ES_AUTOHSCROLL, CRect(), this, kEditorId);
    m_editor.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void CGridView::InsertChart()
{
    // Text still in the editor must reach the sheet before the chart reads its cells.
    CommitEdit();
    const CellRange selection = Selection();
    // A lone selected cell counts as no choice of range, so the chart takes all used cells.
    m_host.AddChart(m_sheet, selection.first == selection.last ? CurrentSheet().UsedRange() : selection, {});
    ScrollTo(m_grid.topLeft); // Tells the new chart of the scroll position and of its limits.
    ChartGuide(m_sheet, Doc());
}

void CGridView::OnPaint()
{
    CPaintDC window(this);
    const CRect client = GetClientRect();
    CMemoryDC dc(window, client.Size());
    const CSelectGuard font(dc, GetStockObject(DEFAULT_GUI_FONT));

    // The order is the stacking: charts cover cells, and the headings go last so that a scrolled
    // chart cannot hide them.
    m_grid.PaintCells(dc, client, CurrentSheet(), Selection());
    DrawAllChart(&dc, m_sheet, Doc());
    m_grid.PaintHeadings(dc, client, Selection());
    dc.CopyTo(window, CPoint());
}

bool CGridView::IsOverChart(CPoint point) const
{
    // False throughout a pick, so that presses go to the cells even where a chart lies on top.
    return !m_pickEdit && PtInChart(point.x, point.y, m_sheet, Doc());
}

/// While a range is being picked the chart's sheet stays in front and keeps the keyboard, so that Enter ends the pick.
int CGridView::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    return m_pickEdit ? MA_NOACTIVATE : CWnd::OnMouseActivate(topLevel, hitTest, message);
}

void CGridView::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_pickEdit)
        SetFocus();
    if (IsOverChart(point))
    {
        ::OnLButtonDown(flags, point.x, point.y, m_sheet, Doc());
        Invalidate(false);
        return;
    }
    EraseTrackerHandle(m_sheet, Doc());
    MoveCursor(m_grid.CellAt(point), flags & MK_SHIFT);
    m_selecting = true;
    // Keeps the moves and the release coming when the drag leaves the window.
    SetCapture();
}

void CGridView::OnMouseMove(UINT flags, CPoint point)
{
    // Another window may take the capture, and then no release arrives here; the drag ends at the
    // next move instead.
    m_selecting = m_selecting && HasCapture();
    if (m_selecting)
        MoveCursor(m_grid.CellAt(point), true);
    else
        ::OnMouseMove(flags, point.x, point.y, m_sheet, Doc());
}

void CGridView::OnLButtonUp(UINT flags, CPoint point)
{
    // The charts get the release without a hit test, since a drag begun on a chart may end beside
    // it.
    if (std::exchange(m_selecting, false))
        ::ReleaseCapture();
    else
        ::OnLButtonUp(flags, point.x, point.y, m_sheet, Doc());
    Invalidate(false);
}

void CGridView::OnLButtonDblClk(UINT flags, CPoint point)
{
    // Off the charts, the first click of the pair has already moved the cursor, so the current
    // cell is the one under the pointer.
    if (IsOverChart(point))
        ::OnLButtonDblClk(flags, point.x, point.y, m_sheet, Doc());
    else
        EditCurrentCell();
}

void CGridView::OnRButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    if (!m_pickEdit)
        ::OnRButtonDown(flags, point.x, point.y, m_sheet, Doc());
    Invalidate(false);
}

void CGridView::OnRButtonUp(UINT flags, CPoint point)
{
    if (IsOverChart(point))
        ::OnRButtonUp(flags, point.x, point.y, m_sheet, Doc());
}

BOOL CGridView::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    // A chart claims the message even where it sets no cursor, so the arrow comes first.
    const BOOL handled = CWnd::OnSetCursor(window, hitTest, message);
    // The editor, the scroll bars and a running pick keep the cursor that the base class gave
    // them.
    if (window != this || hitTest != HTCLIENT || m_pickEdit)
        return handled;
    return ::OnSetCursor(m_hWnd, hitTest, message, m_sheet, Doc());
}

void CGridView::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // An active chart takes the keys, except during a pick, when they must reach the cells.
    if (IsActive(m_sheet, Doc()) && !m_pickEdit)
        ::OnKeyDown(key, repeatCount, flags, m_sheet, Doc());
    else
        OnCellKey(key);
}

void CGridView::OnKillFocus(CWnd* newWindow)
{
    ::OnKillFocus(HandleOf(newWindow), m_sheet, Doc());
}

BOOL CGridView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The editor's loss of focus comes this way too; the base class passes it to the message map,
    // and so to CommitEdit.
    if (lParam != 0) // From a control, not from a chart's menu.
        return CWnd::OnCommand(wParam, lParam);
    ::OnCommand(wParam, lParam, m_sheet, Doc());
    Invalidate(false);
    return TRUE;
}

BOOL CGridView::PreTranslateMessage(MSG* message)
{
    // Caught before dispatch, so a key that OnEditorKey claims by returning TRUE never reaches the
    // edit control.
    if (message->hwnd == m_editor.m_hWnd && message->message == WM_KEYDOWN)
        return OnEditorKey(static_cast<UINT>(message->wParam));
    return ::PreTranslateMessage(message, m_sheet, Doc());
}
