#pragma once

#include "elements/frame/CChartFrame.h"

/// The plot frame of a line chart.
class CChart1Frame : public CChartFrame
{
public:
    explicit CChart1Frame(CChart& chart);

private:
    std::unique_ptr<CChartSeries> CreateSeries(int nSeries) override;
};
