#pragma once

#include "elements/frame/CChartFrame.h"

/// The plot frame of a column or bar chart.
class CChart2Frame : public CChartFrame
{
public:
    explicit CChart2Frame(CChart& chart);

private:
    std::unique_ptr<CChartSeries> CreateSeries(int nSeries) override;
};
