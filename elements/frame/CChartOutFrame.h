#pragma once

#include "elements/frame/CChartFrameElement.h"
#include "elements/frame/CLimitRectTracker.h"

/// The plot area: the box behind the series, which the user moves and resizes together with the axes' labels.
class CChartOutFrame : public CChartFrameElement
{
public:
    explicit CChartOutFrame(CChartFrame& frame);

    void Draw() override;
    void DrawTracker() override;
    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    bool HitTest(CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    void SetTrackerRect(const CRect& windowRect);
    void UpdateTrackerRect();
    bool IsOnHandle(CPoint point) const;
    /// Outlines the layout area on the screen, taking away the outline round its previous place if there is one.
    void DrawDragOutline(const CRect* previousLayout) const;

    bool m_bSelectedBefore = false; ///< The previous press selected it too, so its handles win over the series.

private:
    void OnContextMenu(CPoint windowPoint) override;
    void DrawPlotArea(const CRect& area);
    void StorePlotRect(const CRect& oldPlot);
    void FormatPlotArea();

    CLimitRectTracker m_tracker;
};
