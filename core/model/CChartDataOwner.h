#pragma once

#include "core/model/CHostCells.h"

/// What a chart's data needs to know of the chart that shows it.
class CChartDataOwner
{
public:
    /// The host's cells as this chart sees them.
    virtual CHostCells Cells() const = 0;

protected:
    ~CChartDataOwner() = default;
};
