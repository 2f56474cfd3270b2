/*
 * Narrows the pattern page to gridlines: the default border controls edit the line, and the
 * preview draws it across.
 */
#pragma once

#include "dialogs/format/CPatternPage.h"

/// The page for gridlines.
class CTabGridPattern : public CPatternPage
{
    DECLARE_DYNAMIC(CTabGridPattern)

public:
    explicit CTabGridPattern(CWnd* parent);

protected:
    void LoadLabels() override;
    void DrawPreview(CChartDC& dc, const CRect& rect) const override { DrawLinePreview(dc, rect); }
};
