#pragma once

#include "classlib/base/CPoint.h"

class CChartDC;
class CChartSeries;

/// Where one value of a series is shown, chart-relative. A plain value, handed out by copy.
class CChartPoint : public CPoint
{
public:
    CChartPoint() = default;
    CChartPoint(CPoint position, CChartSeries* series, int index) : CPoint(position), m_pSeries(series), m_nIndex(index)
    {
    }

    /// Draws the point's marker, unless the point or its series has none.
    void Draw(CChartDC& dc) const;
    /// Lets the user change the look of this point alone.
    void Format() const;

    CChartSeries* m_pSeries = nullptr;
    int m_nIndex = 0; ///< Of the point's value, record and cell.
};
