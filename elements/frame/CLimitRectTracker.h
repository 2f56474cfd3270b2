#pragma once

#include "classlib/window/CRectTracker.h"

class CChart;

/// Moves and resizes a chart, or an element inside it, within limits. Its rectangle is in window coordinates.
class CLimitRectTracker : public CRectTracker
{
public:
    /// Without a limit rectangle the tracker stays inside the chart.
    CLimitRectTracker(CChart& chart, int handleSize, CSize minimumSize = {}, const CRect& limit = {});

    /// Runs the drag that a press at this point of the chart's window begins. True when the rectangle changed.
    bool Drag(CPoint press);
    /// Shows or hides the resize handles.
    void ShowHandles(bool show);
    /// The hit code at the cursor's place in a window.
    int HitTestCursor(const CWnd* window) const;
    /// Draws nothing while the chart shows no handles.
    void Draw(CDC* pDC) const;

    CRect m_rectLimit;        ///< Shifted by the chart's scroll position; all zero for none.
    bool m_bPlotArea = false; ///< The rectangle is the plot area's and carries the layout area along.

protected:
    void AdjustRect(int nHandle, LPRECT lpRect) override;
    void OnChangedRect(const CRect& rectOld) override;
    UINT GetHandleMask() const override;

private:
    bool DragsPlotArea() const;
    CRect Limit() const;
    void KeepSquare(int nHandle);
    void MovePlotArea(const CRect& rectOld);

    CChart& m_chart;
};

/// The cursor's place in a window's client area.
CPoint CursorIn(const CWnd* window);
