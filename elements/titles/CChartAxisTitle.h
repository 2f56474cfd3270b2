#pragma once

#include "core/model/AxisProperty.h"
#include "elements/titles/CChartTitle.h"

class CChartAxis;

/// The title of an axis. It follows the plot area, at the offset by which the user has moved it.
class CChartAxisTitle : public CChartTitle
{
public:
    explicit CChartAxisTitle(CChartAxis& axis);
    ~CChartAxisTitle() override;

    tagTITLEPROPERTY* FindRecord() const override;
    void PlaceDefault() override;

protected:
    /// Leaves the first placement to the subclass.
    CChartAxisTitle(CChartAxis& axis, UINT nameId, int handleSize);

    /// Null when the chart has no data.
    tagAXISPROPERTY* FindAxisRecord() const;
    void OnMoved(CPoint shift) override;
    /// Its own placement centres it on the plot at every draw: it keeps its corner, inside the chart.
    CRect Refit(const tagTITLEPROPERTY& record, const CRect& old, CSize size) const override;
    /// Left of the plot for a turned title, below it for a level one.
    CRect LayoutRoom(const tagTITLEPROPERTY& record) const override;

private:
    /// Turns the text so that it runs along the axis.
    void ApplyEscapementRule(tagTITLEPROPERTY& record) const;

    // Copied from the axis, which is already half destroyed when it destroys its titles.
    bool m_bValueAxis;
    bool m_bBarChart;
};
