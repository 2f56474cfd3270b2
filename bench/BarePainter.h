#pragma once

#include "classlib/base/CRect.h"
#include "classlib/base/CString.h"

#include <vector>

class CChartData;

/// The floor for a draw: the picture of a clustered column chart, or of a line chart with markers, in bare GDI calls.
/// Every position and text is worked out beforehand, so painting only makes its pens, brushes and fonts and draws.
class BarePainter
{
public:
    /// Takes the layout of a chart that has been drawn, with positive values and the default look.
    BarePainter(const CChartData& chart, HDC measuringDc);

    void Paint(HDC dc) const;

private:
    struct Box
    {
        CRect rect;
        COLORREF color;
    };
    struct Text
    {
        CPoint at;
        CString text;
    };
    /// A series of a line chart, or its sample in the legend: a line, then a marker of one of the four filled shapes
    /// at each of its own points.
    struct Line
    {
        std::vector<CPoint> points;
        std::vector<CPoint> markers;
        COLORREF color;
        int markerType;
    };

    bool IsLineChart() const;
    double CategorySlot() const;
    void AddAxes(HDC dc);
    void AddCategoryLabels(HDC dc);
    void AddColumns();
    void AddLines();
    void AddLegend(HDC dc);

    const CChartData& m_chart;
    std::vector<std::pair<CPoint, CPoint>> m_lines;
    std::vector<Box> m_boxes;
    std::vector<Line> m_series;
    std::vector<Text> m_texts;
};
