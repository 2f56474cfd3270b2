#include "elements/axes/CChartYGrid.h"

#include "elements/axes/CChartXAxis.h"
#include "elements/frame/CChartFrame.h"
#include "resources/ResourceIds.h"

CChartYGrid::CChartYGrid(CChartAxis& axis) : CChartGrid(axis, IDS_VALUE_GRIDLINES) {}

/// Handles on the zero line would read as those of the category axis.
bool CChartYGrid::HasHandles(const Segment& line) const
{
    const CRect categories = Frame().CategoryAxis()->GetAxisRect() + Frame().GetChartOrigin();
    return Frame().m_bHorizontal ? line.from.x != categories.right : line.from.y != categories.top;
}
