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

/// The sum of a category's magnitudes without one series.
double OthersTotal(const CChartData& data, int index, int withoutSeries)
{
    double total = 0;
    for (int series = 0, count = data.SeriesCount(); series < count; ++series)
    {
        if (series != withoutSeries)
            total = SaturatingSum(total, std::abs(CellValue(data, series, index)));
    }
    return total;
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

ChartStacks::ChartStacks(const CChartData& data, StackRule rule, int shownSeries) : m_rule(rule)
{
    const int seriesCount = data.SeriesCount();
    const int stackedCount = std::clamp(shownSeries, 0, seriesCount);
    m_stacks.resize(stackedCount);
    int longest = 0;
    for (int series = 0; series < seriesCount; ++series)
    {
        if (series < stackedCount)
            m_stacks[series].reserve(data.GetValueCount(series));
        longest = std::max(longest, data.GetValueCount(series));
    }

    // A category at a time: each series stands on the sums of those before it. Only the shares of a 100 % chart need
    // the totals kept, which the others would carry for nothing.
    const bool shares = rule.stacked && rule.percent;
    if (shares)
        m_totals.reserve(longest);
    for (int index = 0; index < longest; ++index)
    {
        StackBases bases;
        double total = 0;
        for (int series = 0; series < seriesCount; ++series)
        {
            const double value = CellValue(data, series, index);
            total = SaturatingSum(total, std::abs(value));
            if (series < stackedCount && index < data.GetValueCount(series))
            {
                const double base = bases.For(value);
                m_stacks[series].push_back(rule.stacked ? StackedValue{base, SaturatingSum(base, value)}
                                                        : StackedValue{0, value});
            }
            if (!rule.signsApart || value > 0)
                bases.rising = SaturatingSum(bases.rising, value);
            if (!rule.signsApart || value < 0)
                bases.falling = SaturatingSum(bases.falling, value);
        }
        if (shares)
            m_totals.push_back(total);
    }
}

bool ChartStacks::Has(int series, int index) const
{
    return index >= 0 && index < ValueCount(series);
}

int ChartStacks::ValueCount(int series) const
{
    return series >= 0 && series < std::ssize(m_stacks) ? static_cast<int>(m_stacks[series].size()) : 0;
}

StackedValue ChartStacks::At(int series, int index) const
{
    if (!Has(series, index))
        return {};
    const StackedValue value = m_stacks[series][index];
    if (!m_rule.stacked || !m_rule.percent)
        return value;
    const double total = m_totals[index];
    return total == 0 ? StackedValue{} : StackedValue{value.base / total, value.top / total};
}

StackBases ChartStacks::BasesUnder(int series, int index) const
{
    if (!m_rule.stacked)
        return {};

    // Each value's top is where its own stack ended after it: the rising stack never falls and the falling one never
    // rises, so the highest and the lowest tops below are where the two stacks stand. Without signs apart there is one
    // stack, which the nearest value below ends.
    StackBases bases;
    for (int below = series - 1; below >= 0; --below)
    {
        if (!Has(below, index))
            continue;
        const double top = m_stacks[below][index].top;
        if (!m_rule.signsApart)
            return {top, top};
        bases.rising = std::max(bases.rising, top);
        bases.falling = std::min(bases.falling, top);
    }
    return bases;
}

double ChartStacks::CategoryTotal(int index) const
{
    return index >= 0 && index < std::ssize(m_totals) ? m_totals[index] : 0.0;
}

void ChartStacks::DropSeries(int series)
{
    if (series >= 0 && series < std::ssize(m_stacks))
        m_stacks.erase(m_stacks.begin() + series);
}

double CellValue(const CChartData& data, int series, int index)
{
    const CValueArray& values = data.Values(series);
    return values.IsValidIndex(index) ? FiniteOrZero(values[index]) : 0.0;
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

std::optional<double> ValueForTop(const CChartData& data, const ChartStacks& stacks, int series, int index, double top)
{
    const StackRule rule = stacks.Rule();
    if (!stacks.Has(series, index))
        return std::nullopt;
    // The point that closes a 100 % stack stays at the end of the axis however large or small its value is.
    if (rule.percent && std::abs(stacks.At(series, index).top) == 1)
        return std::nullopt;

    const StackBases bases = stacks.BasesUnder(series, index);
    const double others = OthersTotal(data, index, series);
    for (const int sign : {1, -1})
    {
        const double base = bases.For(sign);
        const std::optional<double> value = rule.percent ? ValueForShare(top, base, others, sign) : top - base;
        if (value && std::isfinite(*value) && *value * sign >= 0 && bases.For(*value) == base)
            return value;
    }
    return std::nullopt;
}
