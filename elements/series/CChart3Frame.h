#pragma once

#include "elements/frame/CChartFrame.h"

/// The plot frame of an area chart, whose points lie on the ticks so that the areas fill the plot's width.
class CChart3Frame : public CChartFrame
{
public:
    explicit CChart3Frame(CChart& chart);

private:
    std::unique_ptr<CChartSeries> CreateSeries(int nSeries) override;
};
