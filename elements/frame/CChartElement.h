#pragma once

#include "classlib/window/CWnd.h"

class CChart;

/// How a chart drives its plot frame. Presses come as chart-relative points, all other input in window coordinates.
class CChartElement
{
public:
    explicit CChartElement(CChart& chart) : m_chart(chart) {}
    virtual ~CChartElement() = default;
    CChartElement(const CChartElement&) = delete;
    CChartElement& operator=(const CChartElement&) = delete;

    virtual void Draw() = 0;
    virtual void OnLButtonDown(UINT nFlags, CPoint point) = 0;
    virtual void OnLButtonUp(UINT nFlags, CPoint windowPoint) = 0;
    virtual void OnRButtonUp(UINT nFlags, CPoint windowPoint) = 0;
    virtual void OnLButtonDblClk(UINT nFlags, CPoint windowPoint) = 0;
    virtual bool OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) = 0;
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam) = 0;

    CChart& Chart() const { return m_chart; }

private:
    CChart& m_chart;
};
