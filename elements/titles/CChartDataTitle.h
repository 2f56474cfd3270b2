#pragma once

#include "core/model/PointProperty.h"
#include "elements/titles/CChartTitle.h"

class CChartSeries;

/// The label of one data point. It holds no GDI object and no text, so a series can afford one for every point.
class CChartDataTitle : public CChartTitle
{
public:
    /// The label has no text and no place before its first Update.
    CChartDataTitle(CChartSeries& series, int pointIndex);
    ~CChartDataTitle() override;

    /// Writes the label's text and places it at the point's chart-relative position. `value` is the point's own value,
    /// `share` the fraction that a percent label shows.
    void Update(CPoint anchor, double value, double share);

    tagTITLEPROPERTY* FindRecord() const override;
    void PlaceDefault() override;

    int PointIndex() const { return m_nPoint; }
    /// Null when the point is gone.
    tagPOINTPROPERTY* FindPoint() const;
    /// Whether a shown label lies under a chart-relative point.
    bool Contains(CPoint point) const;
    /// A label left out for want of room is neither drawn nor found under the mouse.
    void SetCrowdedOut(bool crowdedOut) { m_bCrowdedOut = crowdedOut; }
    bool IsCrowdedOut() const { return m_bCrowdedOut; }
    /// The corner or edge middle of the label's box that is closest to a chart-relative point.
    CPoint NearestHandlePoint(CPoint to) const;

private:
    void DrawLeaderLine(CChartDC& dc) const override;
    /// A label stays where its series put it.
    CRect Refit(const tagTITLEPROPERTY& record, const CRect& old, CSize size) const override;
    void OnMoved(CPoint shift) override;
    /// It lies beside its axis or its point, where the layout keeps no room of its own.
    CRect LayoutRoom(const tagTITLEPROPERTY& /*record*/) const override { return {}; }
    void OnTextEdited() override;
    void Hide() override;

    CChartSeries& m_series;
    int m_nPoint;
    CPoint m_ptAnchor;
    bool m_bCrowdedOut = false;
};
