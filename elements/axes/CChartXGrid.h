#pragma once

#include "elements/axes/CChartGrid.h"
#include "resources/ResourceIds.h"

/// The gridlines between the categories.
class CChartXGrid : public CChartGrid
{
public:
    explicit CChartXGrid(CChartAxis& axis) : CChartGrid(axis, IDS_CATEGORY_GRIDLINES) {}
};
