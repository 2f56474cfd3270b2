/*
 * Sets up a frame whose points lie on the ticks and hands out a CChart3Series for each index.
 */
#include "elements/series/CChart3Frame.h"

#include "elements/series/CChart3Series.h"

CChart3Frame::CChart3Frame(CChart& chart) : CChartFrame(chart)
{
    m_bPointsBetweenTicks = false;
    AddCategoryAxis();
    AddValueAxis();
    SyncSeries();
}

std::unique_ptr<CChartSeries> CChart3Frame::CreateSeries(int nSeries)
{
    return std::make_unique<CChart3Series>(*this, nSeries);
}
