#pragma once

#include "dialogs/format/CLimitField.h"
#include "dialogs/format/CPatternPage.h"

/// The page for an axis line and the fixed limits of the value axis.
class CTabAxisPattern : public CPatternPage
{
    DECLARE_DYNAMIC(CTabAxisPattern)

public:
    explicit CTabAxisPattern(CWnd* parent);

    /// Writes both limits into their controls, or reads them from there.
    void SyncScaleControls(bool show);

    CLimitField m_minimum;
    CLimitField m_maximum;

protected:
    BOOL OnInitDialog() override;
    void LoadLabels() override;
    void DrawPreview(CChartDC& dc, const CRect& rect) const override { DrawLinePreview(dc, rect); }

    void OnFixedMinimum() { m_minimum.Read(); }
    void OnFixedMaximum() { m_maximum.Read(); }
    void OnShowWindow(BOOL shown, UINT status);

    DECLARE_MESSAGE_MAP()
};
