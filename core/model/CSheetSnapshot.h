#pragma once

#include "core/model/CChartData.h"

#include <array>
#include <optional>
#include <vector>

/// What the pages of a modeless sheet, or of the wizard, can change in a chart's data, as the data stood when they
/// opened.
///
/// The chart lives on while they are open: its user and its host may format it, set its titles, move its legend,
/// re-read its cells or delete a series. So the pages' working copy does not replace the chart's data; only what the
/// pages changed is carried over, and everything else stays as the chart has it by then.
class CSheetSnapshot
{
public:
    explicit CSheetSnapshot(const CChartData& opened);

    /// Gives `chart` what `edited`, a working copy of the opened data, has changed since. Series are matched by their
    /// ids: one that the chart lost meanwhile stays lost, and one that it gained stays.
    void ApplyChanges(const CChartData& edited, CChartData& chart) const;

private:
    /// What the title page edits of a text box.
    struct Wording
    {
        BYTE shown = FALSE;
        CString text;

        bool operator==(const Wording&) const = default;
    };

    /// What the pages edit of one series.
    struct Series
    {
        unsigned id = 0;
        CValueArray values;
        CString name;
        std::optional<CString> range;
        std::optional<CString> nameRef;
        std::vector<short> labelKinds; ///< The series' own, then its points'.
    };

    /// The same settings, wherever they come from.
    struct Settings
    {
        DWORD type = 0;
        int plotFill = 0;
        int plotLine = 0;
        std::array<Wording, 3> titles;
        std::array<BYTE, 2> axesShown{};
        std::array<BOOL, 2> gridsShown{};
        BYTE legendShown = FALSE;
        BOOL autoLegend = FALSE;
        BOOL seriesInRows = FALSE;
        CStringArray categories;
        CString categoryRange;
        int categoryDivisions = 0;

        explicit Settings(const CChartData& data);
    };

    static Series SeriesOf(const CChartData& data, int series);
    static void TakeSettings(const Settings& edited, const Settings& opened, CChartData& chart);
    void TakeSeries(const CChartData& edited, CChartData& chart) const;
    const Series* Opened(unsigned id) const;

    Settings m_settings;
    std::vector<Series> m_series;
};
