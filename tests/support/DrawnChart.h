#pragma once

#include "core/chart/CChart.h"
#include "elements/frame/CChartFrame.h"
#include "elements/frame/CLimitRectTracker.h"
#include "tests/support/Canvas.h"

#include <vector>

/// An unselected chart without window, host or cells on a canvas of its own, for tests that link the component.
class DrawnChart
{
public:
    using Table = std::vector<std::vector<double>>;

    /// Not white, so that it shows where nothing was painted.
    static constexpr COLORREF kPaper = RGB(250, 240, 230);

    DrawnChart(DWORD type, const Table& series, CSize size = kDefaultChartSize, CPoint origin = {})
        : canvas(origin.x + size.cx, origin.y + size.cy, kPaper)
    {
        chart.AdoptData(std::make_unique<CChartData>());
        chart.m_nHit = CHART_HIT_NONE;
        chart.m_ptOrigin = Data().m_ptOrg = origin;
        Data().m_rcChart = CRect(CPoint(), size);
        Data().m_sizeRef = size;
        Data().m_dwType = type;
        for (const std::vector<double>& numbers : series)
        {
            auto values = std::make_unique<CValueArray>();
            for (const double number : numbers)
                values->Add(number);
            Data().AddSeriesValues(std::move(values), Data().SeriesCount());
        }
        for (int category = 1; category <= Data().GetMaxValueCount(); ++category)
            Data().m_arrCategories.Add(FormatText(L"%d", category));
    }

    /// Leaves only the plot, whose layout area then does not depend on the installed fonts.
    DrawnChart& WithoutTexts()
    {
        Data().m_bShowLegend = FALSE;
        Data().m_title.bShow = Data().m_axisX.title.bShow = Data().m_axisY.title.bShow = FALSE;
        return *this;
    }

    DrawnChart& Draw()
    {
        canvas.Clear(kPaper);
        chart.m_pDC = &canvas.Dc();
        chart.Draw();
        return *this;
    }

    CChartData& Data() const { return chart.Data(); }
    CChartFrame& Frame() const { return *chart.m_pFrame; }

    Canvas canvas;
    CChart chart;
};
