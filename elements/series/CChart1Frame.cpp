/*
 * Sets up a frame with a value and a category axis, and supplies CChart1Series objects for it.
 */
#include "elements/series/CChart1Frame.h"

#include "elements/series/CChart1Series.h"

CChart1Frame::CChart1Frame(CChart& chart) : CChartFrame(chart)
{
    AddValueAxis();
    AddCategoryAxis();
    SyncSeries();
}

std::unique_ptr<CChartSeries> CChart1Frame::CreateSeries(int nSeries)
{
    return std::make_unique<CChart1Series>(*this, nSeries);
}
