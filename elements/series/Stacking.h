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

/// Where a further value of either sign starts in one category.
struct StackBases
{
    double rising = 0;
    double falling = 0;

    /// A zero rests on the rising stack, unless there is none.
    double For(double value) const { return value > 0 || (value == 0 && rising > 0) ? rising : falling; }
};

/// The values of every series as a draw shows them, and in a 100 % chart the totals of the categories, worked out
/// together in the time that it takes to read the values once. A value that is missing or not finite counts as 0.
/// Drawing, labels, hit tests and drags all read one of these, so that what the user points at and drags is what was
/// drawn.
class ChartStacks
{
public:
    ChartStacks() = default;
    /// Of the first so many series, which are those that a chart shows; the totals are of them all.
    ChartStacks(const CChartData& data, StackRule rule, int shownSeries);

    StackRule Rule() const { return m_rule; }
    /// Whether the series had a value there.
    bool Has(int series, int index) const;
    int ValueCount(int series) const;
    /// A value as it is shown: stacked, and in a 100 % chart as a share of its category. Nothing where there was none.
    StackedValue At(int series, int index) const;
    /// Where a further value of either sign would have started under a series' value.
    StackBases BasesUnder(int series, int index) const;
    /// In a 100 % chart, the sum of the magnitudes of all series' values in one category, of which a percent label
    /// shows a share; none in any other chart, which keeps no such totals.
    double CategoryTotal(int index) const;
    /// Keeps the others in step when a series leaves the chart between two draws.
    void DropSeries(int series);

private:
    StackRule m_rule;
    std::vector<std::vector<StackedValue>> m_stacks; ///< Of each series, in the values' own units.
    std::vector<double> m_totals;                    ///< Of each category.
};

/// A value as it stands in its series, unstacked; 0 when it is missing or not finite.
double CellValue(const CChartData& data, int series, int index);
/// The sum of the magnitudes of one series' values, of which a percent label in any other chart shows a share.
double SeriesTotal(const CChartData& data, int series);
/// A value's share of a total of magnitudes, with the value's sign; none of a total of none.
double ShareOf(double value, double total);

/// The inverse: the value that puts a point's top there while the other series stay, if a finite one does. The stacks
/// are those that the point was drawn on; the other series' magnitudes are read from the data.
std::optional<double> ValueForTop(const CChartData& data, const ChartStacks& stacks, int series, int index, double top);
