#pragma once

#include "core/chart/CChart.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CChartSeries.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

/// A host with one chart, which the test makes, and a look inside it to find where its points are.
class SeriesFixture : public testing::Test
{
protected:
    void Show(DWORD type, LPCWSTR range = TestHost::kSampleRange)
    {
        DestroyChart(0, host.sheet, host.doc);
        host.AddChart(type, range);
        host.Paint();
        Data().m_bModified = false;
        host.book.writes.clear();
    }

    CChartData& Data() const { return *GetDataHandle(0, host.sheet, host.doc); }
    CChart& Chart() const { return *static_cast<CChart*>(Data().m_pChart); }
    CChartSeries& Series(int index) const { return *Chart().m_pFrame->GetSeries(index); }
    /// In window coordinates.
    CPoint Point(int series, int index) const { return Series(series).Points().at(index) + Chart().m_ptOrigin; }

    /// The two clicks that select a point alone.
    void SelectPoint(CPoint at)
    {
        input.Click(at);
        input.Click(at);
    }

    static bool IsTipShown() { return IsWindowVisible(FindWindowW(nullptr, L"CDragToolTip")); }

    TestHost host;
    InputDriver input{host.ChartWindow()};
};
