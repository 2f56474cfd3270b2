#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CPoint.h"
#include "classlib/base/CRect.h"

#include <vantrel/callbacks.h>

#include <memory>

class CChart;
class CChartData;
class CDC;
class CFile;
class CWnd;

/// The charts that float over one sheet of the host. Owns them, keeps their stacking order, draws, saves and loads them
/// as a group, and routes the host's input to the right one. Points are client coordinates of the charts' window.
///
/// A press or a command can run a message loop inside a chart, during which other charts may come and go; so no index
/// or iterator is kept across such a call.
class CSheetChart
{
public:
    explicit CSheetChart(int sheet);
    ~CSheetChart();
    CSheetChart(const CSheetChart&) = delete;
    CSheetChart& operator=(const CSheetChart&) = delete;

    // The charts, indexed in the order of their creation

    int GetCount() const;
    const CArray<std::unique_ptr<CChart>>& Charts() const { return m_charts; }
    /// Raises the invalid-argument exception when there is no such chart.
    CChart& ChartAt(int index) const;
    /// Null when there is no such chart.
    CChart* FindChart(int index) const;
    /// -1 for a chart that is not on this sheet.
    int IndexOf(const CChart& chart) const;

    /// Puts a new chart without data on top, as the only selected one, and returns its index.
    int CreateChart(CWnd* window, CWnd* host);
    /// Later charts move down by one index. Invalidates nothing; an index that does not exist is ignored.
    void DestroyChart(int index);
    /// Carries what a chart's modeless sheet or wizard changed onto the chart, and closes it. A chart that is left
    /// without series is deleted, as one is whose last series the user deletes. Not for the chart's own handlers.
    void ApplySheetOf(CChart& chart);
    /// `area` is where the chart is centred when its window has no client area. Null when there is no such chart.
    CChartData* CreateChartData(int index, const CRect& area);
    /// Puts a copy of each of the source's charts on top. A source chart that the host has placed since its last draw
    /// takes that place first.
    bool CopyChart(CSheetChart& source);
    /// Binds loaded charts, up to the first one that has a window already.
    void SubclassWnd(CWnd* window, CWnd* host);
    void SetCellCallBacks(GetCellKindProc getCellKind);

    // Stacking order; position 0 is the bottom

    /// The index of the top chart, -1 without charts.
    int GetCurChart() const;
    int GetZOrderAt(int position) const;
    void SetTopLevel(int position);
    void SetBottomLevel(int position);

    // Drawing and geometry

    void DrawChart(int index, CDC* dc);
    void DrawAllChart(CDC* dc);
    void RefreshChart(int index);
    void SetChartRect(int index, const CRect& rect, bool maximize);
    void GetChartRect(int index, RECT& rect) const;
    bool IsMaximize(int index) const;
    void SetDCOrg(CPoint origin);
    bool PtInChart(CPoint point) const;
    void SetPreviewMode(bool preview);
    void SetMaxCellArea(const CRect& limit);

    // Input

    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnKeyDown(UINT key);
    bool OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void PreTranslateMessage(MSG* message);
    void OnKillFocus();
    /// Starts the wizard on the top chart.
    void ChartGuide();
    void DeselectAll();
    /// Whether anything of the top chart is selected.
    bool IsActive() const;
    /// Whether Save would write anything other than last time: a chart has changed, or the user has deleted charts or
    /// changed their stacking order.
    bool IsModified() const;
    /// The data point of a selected chart at `position`; `point` is -1 when there is none.
    void GetPointSeries(CPoint position, int& point, int& series, int& chart) const;

    // The host's document file

    /// Writes the count and the records, bottom first; nothing at all for a sheet without charts.
    bool Save(CFile* file);
    /// Appends what Save wrote. False for a negative count or a record that is damaged or cut off: the charts read
    /// whole before it stay, and the damaged one is not added.
    bool Load(CFile* file, bool legacy);

    /// The sheet's position in its document, which keeps it up to date.
    int m_nSheet;

private:
    using MouseHandler = void (CChart::*)(UINT, CPoint);

    CChart& AddOnTop(std::unique_ptr<CChart> chart);
    /// Deletes a chart at its user's request, which changes the document, and repaints where it was.
    void DeleteForUser(CChart& chart);
    void AddCopyOf(const CChart& source);
    CChart* TopChart() const;
    CChart* TopMostChartAt(CPoint point) const;
    int PositionOf(int index) const;
    void MoveInZOrder(int from, int to);
    void RoutePress(MouseHandler handler, UINT flags, CPoint point);
    void RouteToChartAt(MouseHandler handler, UINT flags, CPoint point);

    CArray<std::unique_ptr<CChart>> m_charts;
    /// Every index of m_charts exactly once, bottom first.
    CArray<int> m_zOrder;
    /// The user has deleted or restacked charts since the last save.
    bool m_bRearranged = false;
};
