#pragma once

#include "elements/legend/CChartLegend.h"

/// The legend of a pie: one entry for each slice, named after its category and formatted in its point record.
class CChartPieLegend : public CChartLegend
{
public:
    explicit CChartPieLegend(CChart& chart, int series = 0);

private:
    int EntryCount() const override;
    LegendSizes MeasureEntries(const TextScale& scale, int count) const override;
    int SymbolRoom(int textHeight) const override;
    tagFONTPROPERTY EntryText(int index) const override;
    const tagPATTERNPROPERTY& EntryPattern(int index) const override;
    std::span<tagSERIESPROPERTY> CoveredSeries() const override;

    void SetEntryText(int index, const tagFONTPROPERTY& text, int baseHeight) override;
    void SetEntryPattern(int index, const tagPATTERNPROPERTY& pattern) override;
    /// A slice is not a series, so there is nothing to delete.
    void DeleteEntrySeries() override {}

    tagPOINTPROPERTY& Point(int index) const;
    /// Its category label, or where it has none, the name that a new series would get.
    CString SliceName(int index) const;

    int m_nSeries;
};
