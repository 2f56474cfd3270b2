#pragma once

#include "classlib/gdi/CDC.h"
#include "classlib/window/CWnd.h"

#include <vantrel/vantrel.h>

/// A document of one unselected 450 by 300 chart over made-up cells: names in column 0, categories in row 0, and a
/// series in each further row.
class BenchChart
{
public:
    static constexpr SIZE kSize{450, 300};

    BenchChart(DWORD type, int seriesCount, int pointCount);
    ~BenchChart();
    BenchChart(const BenchChart&) = delete;
    BenchChart& operator=(const BenchChart&) = delete;

    void Draw(CDC& dc) const { DrawAllChart(&dc, 0, m_doc); }
    CSheetChartArray* Doc() const { return m_doc; }

private:
    CWnd m_window;
    CSheetChartArray* m_doc = CreateChartDoc();
};
