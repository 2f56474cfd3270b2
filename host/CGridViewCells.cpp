// The part of the grid that any spreadsheet has: selecting, editing and scrolling.

#include "host/CGridView.h"

#include "host/References.h"

#include <algorithm>
#include <utility>

namespace
{
/// How far the sheet reaches beyond the cells in use.
constexpr CellPos kSpareCells = {26, 100};
constexpr int kRowsPerWheelStep = 3;

/// Where a key moves the cursor, relative to where it is.
CellPos StepFor(UINT key)
{
    return {(key == VK_RIGHT || key == VK_TAB) - (key == VK_LEFT),
            (key == VK_DOWN || key == VK_RETURN) - (key == VK_UP)};
}

void SetScrollBar(HWND window, int bar, int position, int page, int last)
{
    const SCROLLINFO info{sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, last, static_cast<UINT>(page), position, 0};
    SetScrollInfo(window, bar, &info, TRUE);
}
} // namespace

void CGridView::ShowSheet(int sheet)
{
    m_sheet = sheet;
    m_anchor = m_cursor = {};
    ScrollTo({});
}

void CGridView::Select(int sheet, const CellRange& range)
{
    if (sheet != m_sheet)
        return;
    m_anchor = range.first;
    m_cursor = range.last;
    Invalidate(false);
}

void CGridView::PickRangeInto(HWND edit)
{
    m_pickEdit = edit;
}

void CGridView::MoveCursor(CellPos pos, bool extend)
{
    m_cursor = ClampToSheet(pos);
    if (!extend)
        m_anchor = m_cursor;
    if (m_pickEdit)
    {
        const std::wstring text =
            m_anchor == m_cursor ? CellText(m_cursor, CurrentSheet()) : RangeText(Selection(), CurrentSheet());
        ::SetWindowTextW(m_pickEdit, text.c_str());
    }

    const CellPos visible = VisibleCells();
    ScrollTo({std::clamp(m_grid.topLeft.col, m_cursor.col - visible.col + 1, m_cursor.col),
              std::clamp(m_grid.topLeft.row, m_cursor.row - visible.row + 1, m_cursor.row)});
}

void CGridView::OnCellKey(UINT key)
{
    if (key == VK_F2)
        EditCurrentCell();
    else if (key == VK_DELETE)
        ClearSelection();
    else if (const CellPos step = StepFor(key); step != CellPos{})
        MoveCursor({m_cursor.col + step.col, m_cursor.row + step.row}, GetKeyState(VK_SHIFT) < 0);
}

void CGridView::ClearSelection()
{
    const CellRange selection = Selection();
    for (int row = selection.first.row; row <= selection.last.row; ++row)
    {
        for (int col = selection.first.col; col <= selection.last.col; ++col)
            m_host.SetCellText(m_sheet, {col, row}, L"");
    }
}

void CGridView::OnChar(UINT character, UINT, UINT)
{
    if (character >= L' ' && !IsActive(m_sheet, Doc()))
        BeginEdit(CString(static_cast<wchar_t>(character)));
}

void CGridView::EditCurrentCell()
{
    const Cell* cell = CurrentSheet().Find(m_anchor);
    BeginEdit(cell ? cell->text : std::wstring());
}

void CGridView::BeginEdit(const CString& text)
{
    if (m_pickEdit)
        return;
    MoveCursor(m_anchor, false);
    m_editing = true;
    m_editor.SetWindowText(text);
    m_editor.SetSel(text.GetLength(), text.GetLength());
    m_editor.MoveWindow(m_grid.RectOf(m_anchor) + CRect(1, 1, 0, 0));
    m_editor.ShowWindow(SW_SHOW);
    m_editor.SetFocus();
}

void CGridView::CommitEdit()
{
    if (std::exchange(m_editing, false))
        m_host.SetCellText(m_sheet, m_anchor, m_editor.GetWindowText());
    m_editor.ShowWindow(SW_HIDE);
}

bool CGridView::OnEditorKey(UINT key)
{
    if (key == VK_ESCAPE)
        m_editing = false;
    else if (key != VK_RETURN && key != VK_TAB && key != VK_UP && key != VK_DOWN)
        return false;
    SetFocus(); // The editor commits when it loses the focus.
    OnCellKey(key);
    return true;
}

/// The numbers of columns and rows that are shown whole, at least 1.
CellPos CGridView::VisibleCells() const
{
    const CellPos count = Grid().CellAt(GetClientRect().BottomRight());
    return {std::max(count.col, 1), std::max(count.row, 1)};
}

void CGridView::ScrollTo(CellPos topLeft)
{
    CommitEdit();
    m_grid.topLeft = ClampToSheet(topLeft);

    const CellPos visible = VisibleCells();
    const CellPos used = CurrentSheet().UsedRange().last;
    const CellPos last = ClampToSheet({std::max(used.col + kSpareCells.col, m_grid.topLeft.col + visible.col - 1),
                                       std::max(used.row + kSpareCells.row, m_grid.topLeft.row + visible.row - 1)});
    SetScrollBar(m_hWnd, SB_HORZ, m_grid.topLeft.col, visible.col, last.col);
    SetScrollBar(m_hWnd, SB_VERT, m_grid.topLeft.row, visible.row, last.row);

    const CRect cells = Grid().RectOf(CellRange{{}, last});
    SetMaxCellArea(cells.left, cells.top, cells.right, cells.bottom, m_sheet, Doc());
    SetDCOrg(m_grid.Offset().x, m_grid.Offset().y, m_sheet, Doc());
    Invalidate(false);
}

void CGridView::ScrollHome()
{
    ScrollTo({});
    UpdateWindow();
}

int CGridView::ScrollBarTarget(int bar, UINT request) const
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, bar, &info);
    switch (request)
    {
    case SB_LINEUP:
        return info.nPos - 1;
    case SB_LINEDOWN:
        return info.nPos + 1;
    case SB_PAGEUP:
        return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN:
        return info.nPos + static_cast<int>(info.nPage);
    case SB_THUMBTRACK:
        return info.nTrackPos;
    default:
        return info.nPos;
    }
}

void CGridView::OnHScroll(UINT request, UINT, CWnd*)
{
    ScrollTo({ScrollBarTarget(SB_HORZ, request), m_grid.topLeft.row});
}

void CGridView::OnVScroll(UINT request, UINT, CWnd*)
{
    ScrollTo({m_grid.topLeft.col, ScrollBarTarget(SB_VERT, request)});
}

BOOL CGridView::OnMouseWheel(UINT, short delta, CPoint)
{
    const int rows = delta * kRowsPerWheelStep / WHEEL_DELTA;
    ScrollTo({m_grid.topLeft.col, m_grid.topLeft.row - rows});
    return TRUE;
}

void CGridView::OnSize(UINT, int, int)
{
    ScrollTo(m_grid.topLeft);
}
