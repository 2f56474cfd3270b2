#pragma once

#include "classlib/window/CEdit.h"
#include "host/CChartHost.h"
#include "host/Grid.h"

/// The window that shows one sheet: its cells, with its charts floating over them. Input goes to the charts first, and
/// to the cells when no chart wants it.
class CGridView : public CWnd
{
public:
    explicit CGridView(CChartHost& host) : m_host(host) {}

    void CreateInHost();
    void ShowSheet(int sheet);
    /// Scrolls to A1 and paints. Charts keep window coordinates, so this comes before they are saved or left.
    void ScrollHome();
    /// Ignores cells on a sheet that is not shown.
    void Select(int sheet, const CellRange& range);
    /// Writes the reference of every selection into an edit control, until this is called with null.
    void PickRangeInto(HWND edit);
    /// Starts the chart wizard on the selected cells.
    void InsertChart();
    /// Stores what is being typed into a cell, if anything is.
    void CommitEdit();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CSheetChartArray* Doc() const { return m_host.Doc(); }
    const Sheet& CurrentSheet() const { return m_host.Book().at(m_sheet); }
    CellRange Selection() const { return CellRange::Between(m_anchor, m_cursor); }
    /// Whether a press at this point is for a chart.
    bool IsOverChart(CPoint point) const;

    // Painting and input: CGridView.cpp
    void OnPaint();
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnKillFocus(CWnd* newWindow);

    // Selecting, editing and scrolling: CGridViewCells.cpp
    void MoveCursor(CellPos pos, bool extend);
    void OnCellKey(UINT key);
    void OnChar(UINT character, UINT repeatCount, UINT flags);
    void BeginEdit(const CString& text);
    void EditCurrentCell();
    bool OnEditorKey(UINT key);
    void ClearSelection();
    CellPos VisibleCells() const;
    void ScrollTo(CellPos topLeft);
    int ScrollBarTarget(int bar, UINT request) const;
    void OnHScroll(UINT request, UINT position, CWnd* bar);
    void OnVScroll(UINT request, UINT position, CWnd* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnSize(UINT type, int width, int height);

    CChartHost& m_host;
    int m_sheet = 0;
    Grid m_grid;
    CellPos m_anchor; ///< Where the selection began; typing goes here.
    CellPos m_cursor; ///< The selection's other corner.
    bool m_selecting = false;
    CEdit m_editor;
    bool m_editing = false;
    HWND m_pickEdit = nullptr;

    DECLARE_MESSAGE_MAP()
};
