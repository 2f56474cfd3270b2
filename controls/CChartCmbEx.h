#pragma once

#include "classlib/window/CComboBox.h"

/// A drop-down list of drawn samples: pen styles, line widths or markers. An item's data is the value that it shows.
class CChartCmbEx : public CComboBox
{
    DECLARE_DYNAMIC(CChartCmbEx)

public:
    enum class Mode
    {
        LineStyles,
        LineWidths,
        Markers,
    };

    /// Appends the items of the mode and selects the first.
    void Fill(COLORREF color, Mode mode);

    /// Selects the item that shows the value, or none.
    void SelectValue(int value);
    /// The value of the selected item, or `fallback` when there is no selection.
    int SelectedValueOr(int fallback) const;

    /// The colour of the lines, or the fill of the markers. Repaints, as does SetOutlineColor.
    void SetColor(COLORREF color);
    void SetOutlineColor(COLORREF color);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void DrawSample(CDC& dc, int value, const CRect& rect) const;

private:
    Mode m_mode = Mode::LineStyles;
    COLORREF m_color = 0;
    COLORREF m_crOutline = 0;
};
