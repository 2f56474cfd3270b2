#include "elements/series/Stacking.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"

#include <algorithm>
#include <cfloat>

namespace
{

double SaturatingSum(double a, double b)
{
    return std::clamp(a + b, -DBL_MAX, DBL_MAX);
}

/// Where a further value of either sign starts in one category.
struct Bases
{
    double rising = 0;
    double falling = 0;

    /// A zero rests on the rising stack, unless there is none.
    double For(double value) const { return value > 0 || (value == 0 && rising > 0) ? rising : falling; }
};

Bases BasesUnder(const CChartData& data, int series, int index, bool signsApart)
{
    Bases bases;
    for (int below = 0; below < series; ++below)
    {
        const double value = CellValue(data, below, index);
        if (!signsApart || value > 0)
            bases.rising = SaturatingSum(bases.rising, value);
        if (!signsApart || value < 0)
            bases.falling = SaturatingSum(bases.falling, value);
    }
    return bases;
}

/// The sum of a category's magnitudes, with or without one series.
double CategoryTotal(const CChartData& data, int index, std::optional<int> withoutSeries)
{
    double total = 0;
    for (int series = 0, count = data.SeriesCount(); series < count; ++series)
    {
        if (series != withoutSeries)
            total = SaturatingSum(total, std::abs(CellValue(data, series, index)));
    }
    return total;
}

StackedValue Stack(const CChartData& data, int series, int index, StackRule rule)
{
    const double value = CellValue(data, series, index);
    if (!rule.stacked)
        return {0, value};

    const double base = BasesUnder(data, series, index, rule.signsApart).For(value);
    const double top = SaturatingSum(base, value);
    if (!rule.percent)
        return {base, top};

    const double total = CategoryTotal(data, index, {});
    return total == 0 ? StackedValue{} : StackedValue{base / total, top / total};
}

/// Solves (base + value) / (others + |value|) = share for a value of the given sign.
std::optional<double> ValueForShare(double share, double base, double others, int sign)
{
    const double room = 1 - sign * share;
    if (room <= 0 || others == 0)
        return std::nullopt;
    return (share * others - base) / room;
}

} // namespace

double CellValue(const CChartData& data, int series, int index)
{
    const CValueArray& values = data.Values(series);
    return values.IsValidIndex(index) ? FiniteOrZero(values[index]) : 0.0;
}

double CategoryTotal(const CChartData& data, int index)
{
    return CategoryTotal(data, index, {});
}

double SeriesTotal(const CChartData& data, int series)
{
    double total = 0;
    for (int index = 0, count = data.GetValueCount(series); index < count; ++index)
        total = SaturatingSum(total, std::abs(CellValue(data, series, index)));
    return total;
}

double ShareOf(double value, double total)
{
    return total > 0 ? FiniteOrZero(value / total) : 0.0;
}

std::vector<StackedValue> GetStackedValues(const CChartData& data, int series, StackRule rule)
{
    const int count = data.GetValueCount(series);
    std::vector<StackedValue> values;
    values.reserve(count);
    for (int index = 0; index < count; ++index)
        values.push_back(Stack(data, series, index, rule));
    return values;
}

std::vector<std::vector<StackedValue>> GetAllStackedValues(const CChartData& data, StackRule rule)
{
    const int seriesCount = data.SeriesCount();
    std::vector<std::vector<StackedValue>> stacks(seriesCount);
    int longest = 0;
    for (int series = 0; series < seriesCount; ++series)
    {
        stacks[series].reserve(data.GetValueCount(series));
        longest = std::max(longest, data.GetValueCount(series));
    }
    if (!rule.stacked)
    {
        for (int series = 0; series < seriesCount; ++series)
            stacks[series] = GetStackedValues(data, series, rule);
        return stacks;
    }

    for (int index = 0; index < longest; ++index)
    {
        const double total = rule.percent ? CategoryTotal(data, index) : 1;
        Bases bases;
        for (int series = 0; series < seriesCount; ++series)
        {
            const double value = CellValue(data, series, index);
            if (index < data.GetValueCount(series))
            {
                const double base = bases.For(value);
                const double top = SaturatingSum(base, value);
                if (!rule.percent)
                    stacks[series].push_back({base, top});
                else
                    stacks[series].push_back(total == 0 ? StackedValue{} : StackedValue{base / total, top / total});
            }
            if (!rule.signsApart || value > 0)
                bases.rising = SaturatingSum(bases.rising, value);
            if (!rule.signsApart || value < 0)
                bases.falling = SaturatingSum(bases.falling, value);
        }
    }
    return stacks;
}

std::optional<double> ValueForTop(const CChartData& data, int series, int index, StackRule rule, double top)
{
    // The point that closes a 100 % stack stays at the end of the axis however large or small its value is.
    if (rule.percent && std::abs(Stack(data, series, index, rule).top) == 1)
        return std::nullopt;

    const Bases bases = rule.stacked ? BasesUnder(data, series, index, rule.signsApart) : Bases{};
    const double others = CategoryTotal(data, index, series);
    for (const int sign : {1, -1})
    {
        const double base = bases.For(sign);
        const std::optional<double> value = rule.percent ? ValueForShare(top, base, others, sign) : top - base;
        if (value && std::isfinite(*value) && *value * sign >= 0 && bases.For(*value) == base)
            return value;
    }
    return std::nullopt;
}
