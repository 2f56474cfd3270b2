#pragma once

#include <optional>
#include <vector>

class CChartData;

/// How the series of a chart stand on each other.
struct StackRule
{
    bool stacked = false;
    bool percent = false;    ///< Each category is shown as shares of its total.
    bool signsApart = false; ///< Positive and negative values form a stack each.
};

/// What one value covers of the value axis. Its point lies at the top, which a negative value has below the base.
struct StackedValue
{
    double base = 0;
    double top = 0;
};

/// The values of a series as they are shown. A value that is missing or not finite counts as 0.
std::vector<StackedValue> GetStackedValues(const CChartData& data, int series, StackRule rule);

/// The same for every series at once, in the time that it takes to read the values once.
std::vector<std::vector<StackedValue>> GetAllStackedValues(const CChartData& data, StackRule rule);
/// A value as it stands in its series, unstacked; 0 when it is missing or not finite.
double CellValue(const CChartData& data, int series, int index);
/// The sum of the magnitudes of all series' values in one category, of which a percent label in a 100 % chart shows a
/// share.
double CategoryTotal(const CChartData& data, int index);
/// The sum of the magnitudes of one series' values, of which a percent label in any other chart shows a share.
double SeriesTotal(const CChartData& data, int series);
/// A value's share of a total of magnitudes, with the value's sign; none of a total of none.
double ShareOf(double value, double total);

/// The inverse: the value that puts a point's top there while the other series stay, if a finite one does.
std::optional<double> ValueForTop(const CChartData& data, int series, int index, StackRule rule, double top);
