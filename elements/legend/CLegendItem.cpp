/*
 * Paints one legend entry as a line sample or colour square with its text, and inverts handles
 * over the selected part. Draw takes the symbol kind from the chart type and asks FitsItsBox
 * whether the symbol needs a clip; only the symbol is clipped, not the text. The rectangles are
 * fixed at construction and nothing here changes them.
 */
#include "elements/legend/CLegendItem.h"

#include "elements/HandlePoints.h"
#include "elements/legend/LegendLayout.h"
#include "elements/paint/CChartDC.h"
#include "elements/paint/CPointMarker.h"

#include <vantrel/constants.h>

#include <optional>
#include <span>

namespace
{

constexpr int kHandleSize = 7;

// The count must not exceed the number of points GetHandlePoints returns. Inverting the same
// handles again restores the pixels.
void InvertHandles(CChartDC& dc, const CRect& rect, int count)
{
    const auto points = GetHandlePoints(rect);
    for (const CPoint point : std::span(points).first(count))
        dc.InvertHandle(point, kHandleSize);
}

} // namespace

void CLegendItem::Draw(CChartDC& dc, DWORD chartType, const tagFONTPROPERTY& text, const tagPATTERNPROPERTY& pattern,
                       COLORREF automaticColor) const
{
    // The symbol box must have been laid out for the same kind, as TextIndent below doubles a
    // square's width but not a sample's.
    const bool lineChart = (chartType & CHART_TYPE_LINE) != 0;
    const auto drawSymbol = [&] {
        if (lineChart)
        {
            if ((chartType & CHART_TYPE_MARKERONLY) == 0)
                DrawLineSample(dc, pattern, automaticColor);
            // Painted after the line, so that the marker lies on top of it.
            if ((chartType & CHART_TYPE_NOMARKER) == 0)
                DrawMarker(dc, pattern, automaticColor);
        }
        else
        {
            dc.Fill(m_rcSymbol, FillColor(pattern, automaticColor));
            // Drawn after the fill, which would otherwise cover the border's inner half.
            dc.Outline(m_rcSymbol, BorderStroke(pattern, kBlack));
        }
    };
    // The series' own pen may be far wider than the sample, and a marker longer: neither reaches past the sample's
    // box into the chart. A sample that fits is drawn without a clip, which would make it dearer.
    if (FitsItsBox(chartType, pattern))
        drawSymbol();
    else
        dc.PaintInside(m_rcSymbol, drawSymbol);

    dc.UseFont(text.lf, text.crColor);
    // With text 16 high, SymbolRect gives a square 8 wide and the text starts at 2 * 8 + 4 = 20; a
    // line sample is 40 wide and the text starts at 44.
    dc.Text(CPoint(m_rcEntry.left + TextIndent(m_rcSymbol, lineChart), m_rcEntry.top), text.strText);
}

void CLegendItem::DrawHandles(CChartDC& dc, LegendSelection selection) const
{
    if (selection == LEGEND_SEL_TEXT)
        InvertHandles(dc, m_rcEntry, kAllHandles);
    else if (selection == LEGEND_SEL_SYMBOL)
        InvertHandles(dc, m_rcSymbol, kCornerHandles);
}

bool CLegendItem::FitsItsBox(DWORD chartType, const tagPATTERNPROPERTY& pattern) const
{
    // A pen of one pixel paints along the sample's line, or on the box's own edge.
    const auto thin = [](const std::optional<Stroke>& stroke) { return !stroke || stroke->width <= 1; };
    // Only the width is read, so the colour passed does not matter.
    if ((chartType & CHART_TYPE_LINE) == 0)
        return thin(BorderStroke(pattern, kBlack));
    const bool line = (chartType & CHART_TYPE_MARKERONLY) == 0;
    const bool marker = (chartType & CHART_TYPE_NOMARKER) == 0 && pattern.nMarkerMode != MODE_NONE;
    if (line && !thin(LineStroke(pattern, kBlack)))
        return false;
    const CRect reach = CPointMarker::Reach(pattern.nMarkerType, MarkerCentre());
    // The intersection equals the reach only when the box contains all of it.
    return !marker || (reach & m_rcSymbol) == reach;
}

// Shared by FitsItsBox and DrawMarker, so the fit is tested where the marker is painted.
CPoint CLegendItem::MarkerCentre() const
{
    const int height = m_rcSymbol.Height();
    const CRect square(m_rcSymbol.CenterPoint() - CSize(height / 4, height / 4), CSize(height / 2, height / 2));
    return square.CenterPoint();
}

void CLegendItem::DrawLineSample(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automaticColor) const
{
    const std::optional<Stroke> stroke = LineStroke(pattern, automaticColor);
    if (!stroke)
        return;

    const int middle = m_rcSymbol.CenterPoint().y;
    dc.UsePen(stroke);
    dc.Line(CPoint(m_rcSymbol.left, middle), CPoint(m_rcSymbol.right, middle));
}

void CLegendItem::DrawMarker(CChartDC& dc, const tagPATTERNPROPERTY& pattern, COLORREF automaticColor) const
{
    DrawPatternMarker(dc, pattern, automaticColor, MarkerCentre());
}
