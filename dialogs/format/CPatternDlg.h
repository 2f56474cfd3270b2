#pragma once

#include "controls/CColorPaletteWnd.h"
#include "dialogs/format/CPatternPage.h"

/// The page for the border and the fill of an area.
class CPatternDlg : public CPatternPage
{
    DECLARE_DYNAMIC(CPatternDlg)

public:
    explicit CPatternDlg(CWnd* parent);

    COLORREF m_crAutoFill = RGB(255, 255, 255); ///< The colour in which the preview shows an automatic fill.

protected:
    BOOL OnInitDialog() override;
    void LoadLabels() override;
    void OnControlNotified(int id, UINT code) override;
    void OnColorPicked(COLORREF color, LPARAM source) override;
    void DrawPreview(CChartDC& dc, const CRect& rect) const override { DrawPatternPreview(dc, rect); }

private:
    static const ModeRadios kFillRadios;

    void DrawPatternPreview(CChartDC& dc, const CRect& rect) const;

    CColorPaletteWnd m_palette;
};
