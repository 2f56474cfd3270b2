#pragma once

#include "dialogs/format/CPatternPage.h"

/// The page for the line and the marker of a line series or one of its points.
class CTabPointPattern : public CPatternPage
{
    DECLARE_DYNAMIC(CTabPointPattern)

public:
    explicit CTabPointPattern(CWnd* parent);

    COLORREF m_crAutoFill = 0; ///< The colour in which the preview shows an automatic line and marker.

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void LoadLabels() override;
    void OnControlNotified(int id, UINT code) override;
    void OnColorPicked(COLORREF color, LPARAM source) override;
    void DrawPreview(CChartDC& dc, const CRect& rect) const override { DrawLineMarkerPreview(dc, rect); }

private:
    static const ModeRadios kMarkerRadios;

    void DrawLineMarkerPreview(CChartDC& dc, const CRect& rect) const;

    CChartCmbEx m_markerList;
    CColorButton m_markerFillButton;
    CColorButton m_markerBorderButton;
};
