#pragma once

#include "classlib/base/CRect.h"
#include "core/model/FontProperty.h"
#include "core/model/PatternProperty.h"

class CChartDC;

/// What is selected of a legend, or of one of its entries.
enum LegendSelection
{
    LEGEND_SEL_NONE = 0,
    LEGEND_SEL_BOX = 1,
    LEGEND_SEL_TEXT = 2,
    LEGEND_SEL_SYMBOL = 3,
};

/// Paints one legend entry. It is made from the data for each use, so it cannot disagree with the series it stands for.
class CLegendItem
{
public:
    /// The rectangles are in window coordinates.
    CLegendItem(const CRect& entry, const CRect& symbol) : m_rcEntry(entry), m_rcSymbol(symbol) {}

    /// Draws the symbol as a chart of this type shows it, and the text behind it.
    void Draw(CChartDC& dc, DWORD chartType, const tagFONTPROPERTY& text, const tagPATTERNPROPERTY& pattern,
              COLORREF automaticColor) const;
    void DrawHandles(CChartDC& dc, LegendSelection selection) const;

private:
    /// Whether all that the sample paints lies in its box.
    bool FitsItsBox(DWORD chartType, const tagPATTERNPROPERTY& pattern) const;
    /// Where the sample's marker stands.
    CPoint MarkerCentre() const;
    void DrawLineSample(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automaticColor) const;
    void DrawMarker(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automaticColor) const;

    CRect m_rcEntry;
    CRect m_rcSymbol;
};
