/*
 * Sets up a frame with a category and a value axis, and supplies CChart2Series objects for it.
 */
#include "elements/series/CChart2Frame.h"

#include "elements/series/CChart2Series.h"

CChart2Frame::CChart2Frame(CChart& chart) : CChartFrame(chart)
{
    AddCategoryAxis();
    AddValueAxis();
    SyncSeries();
}

std::unique_ptr<CChartSeries> CChart2Frame::CreateSeries(int nSeries)
{
    return std::make_unique<CChart2Series>(*this, nSeries);
}
