#pragma once

#include "elements/series/CChartSeries.h"

/// A line through the points, with a marker on each. Every segment has the look of the point at which it ends.
class CChart1Series : public CChartSeries
{
public:
    CChart1Series(CChartFrame& frame, int index) : CChartSeries(frame, index) {}

    CString GetTipText(CPoint point) override;
    std::optional<tagPATTERNPROPERTY> AskPattern(const tagPATTERNPROPERTY& current, UINT captionId,
                                                 COLORREF automatic) const override;

private:
    void DrawSeries(CChartDC& dc) override;
    bool HitTestBody(CPoint point) const override;

    void DrawLine(CChartDC& dc) const;
    void DrawMarkers(CChartDC& dc);
    /// The point that ends the segment near a position.
    int HitTestLine(CPoint point) const;
};
