#pragma once

#include "elements/axes/CChartGrid.h"

/// The gridlines at the labelled values.
class CChartYGrid : public CChartGrid
{
public:
    explicit CChartYGrid(CChartAxis& axis);

private:
    bool HasHandles(const Segment& line) const override;
};
