#pragma once

#include "core/chart/CChart.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

/// A column chart with a title, a legend and value labels in a real window, not yet modified.
class TextsOnScreen : public testing::Test
{
protected:
    TextsOnScreen()
    {
        host.AddChart();
        Data().m_title.SetText(L"Sales by quarter");
        Data().SetDataSignKind(kLabelChoiceValue);
        Repaint();
        Data().m_bModified = false;
    }

    CChartData& Data() const { return *GetDataHandle(0, host.sheet, host.doc); }
    CChart& Chart() const { return static_cast<CChart&>(*Data().m_pChart); }
    tagPOINTPROPERTY& LabelledPoint() const { return Data().m_arrSeries[1].points[1]; }
    /// The middle of a chart-relative rectangle, in the window.
    CPoint On(const CRect& rect) const { return rect.CenterPoint() + Chart().m_ptOrigin; }

    void Repaint() { host.Paint(); }

    /// Values so large that the value axis names their unit.
    void ShowUnitTitle()
    {
        host.book.Set(L"E4", 2e17);
        host.SetCells(0, TestHost::kSampleRange);
        Repaint();
        Data().m_bModified = false;
    }

    TestHost host;
    InputDriver user{host.ChartWindow()};
};
