#pragma once

#include "classlib/base/CRect.h"
#include "classlib/base/CString.h"

#include <vector>

class CChartData;

/// The floor for a repaint: the picture of a clustered column chart in bare GDI calls. Every position and text is
/// worked out beforehand, so painting only makes its pens and fonts and draws.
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

    void AddAxes(HDC dc);
    void AddColumns();
    void AddLegend(HDC dc);

    const CChartData& m_chart;
    std::vector<std::pair<CPoint, CPoint>> m_lines;
    std::vector<Box> m_boxes;
    std::vector<Text> m_texts;
};
