#pragma once

#include "elements/titles/CChartAxisTitle.h"

/// The note above a value axis with very large values that names the unit of its labels.
class CChartUnitTitle : public CChartAxisTitle
{
public:
    /// Chooses the unit from the data range in the axis' record.
    explicit CChartUnitTitle(CChartAxis& axis);
    ~CChartUnitTitle() override;

    tagTITLEPROPERTY* FindRecord() const override;
    void PlaceDefault() override;
    /// What the axis divides its label values by: nothing while the unit is hidden, for then no note would say so.
    double GetDivisor() const;

private:
    void OnMoved(CPoint shift) override;
    /// It lies beside its axis or its point, where the layout keeps no room of its own.
    CRect LayoutRoom(const tagTITLEPROPERTY& /*record*/) const override { return {}; }
    void ShowMenu(CPoint windowPoint) const override;
    void RunCommand(UINT command) override;
    void ChooseUnit();

    int m_nExponent = 0;
};
