#pragma once

#include "classlib/window/CPropertyPage.h"

#include <memory>

class CChart;
class CChartData;
class CDC;

/// A page that edits a chart's working copy, which all pages of a sheet share, and shows a preview of it.
///
/// The working copy is never drawn and stays at the chart's size. Scaling and drawing round sizes and lay elements out
/// anew, so each preview is made from a copy of its own that is thrown away.
class CChartPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CChartPropPage)

public:
    /// Takes text that is still being typed into the working copy. False when the page refuses it, and has said so.
    virtual bool CommitEdits() { return true; }
    /// Shows the working copy again after the chart has changed it.
    virtual void ShowWorkDataAgain() { InvalidatePreview(); }

protected:
    /// The chart's m_pWorkData must outlive the page.
    CChartPropPage(CChart& chart, UINT templateId, UINT captionId);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    /// Makes the place of a placeholder control the preview rectangle, and removes the control.
    void TakePreviewRect(int placeholder);
    void InvalidatePreview();
    /// Draws a sunken frame and in it the working copy, or a message when that has no series.
    void DrawPreview(CDC& dc);
    /// Draws a sunken frame and gives the area inside it.
    static CRect DrawSunkenFrame(CDC& dc, const CRect& rect);

    void EnableControl(int id, bool enable);

    void OnPaint();

    CChart& m_chart;
    CChartData& m_workData;
    CRect m_rcPreview;

    DECLARE_MESSAGE_MAP()

private:
    /// A copy of the working copy at the size of the area inside the preview's frame.
    std::unique_ptr<CChartData> LayoutPreview(CSize size) const;
    void DrawPreviewChart(CDC& dc, const CRect& inside);
    void DrawNoDataMessage(CDC& dc) const;

    UINT m_nCaptionId;
};
