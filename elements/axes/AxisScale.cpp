#include "elements/axes/AxisScale.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"

#include <cwchar>

namespace
{

// Between these two, every sum, difference and quotient that a scale needs is finite.
constexpr double kLargestValue = 1e300;
constexpr double kSmallestStep = 1e-290;

/// More divisions than any screen has room for.
constexpr int kMostDivisions = 1000;
/// Forgives the rounding errors of steps that are decimal fractions.
constexpr double kTolerance = 1e-9;

/// One category's stack.
struct Stack
{
    ValueRange range; ///< Of its running sums.
    double total = 0; ///< Of its magnitudes.
};

Stack StackAt(const CChartData& data, int category, bool signsApart)
{
    Stack stack;
    double upper = 0;
    double lower = 0;
    for (const auto& values : data.m_arrValues)
    {
        const double value = values->IsValidIndex(category) ? FiniteOrZero((*values)[category]) : 0.0;
        double& sum = signsApart && value <= 0 ? lower : upper;
        sum += value;
        stack.range.Include(sum);
        stack.total += std::abs(value);
    }
    return stack;
}

/// The next multiple of five times a power of ten above the exact step, or twice that power where it suffices.
double RoundStep(double exact)
{
    if (exact < kSmallestStep)
        return 2;
    const double power = PowerOfTen(Truncate(std::log10(exact) - 1));
    if (Truncate(exact / (2 * power)) == 0)
        return 2 * power;
    const auto multipleAbove = [&](double unit) { return unit * (Truncate(exact / unit) + 1); };
    return std::min(multipleAbove(5 * power), multipleAbove(10 * power));
}

/// The smallest round step, not below the given one, that divides 100 % evenly.
double EvenPercentStep(double step)
{
    if (step >= 1)
        return 1;
    const double power = PowerOfTen(Truncate(std::floor(std::log10(step))));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
    {
        if (factor * power >= step * (1 - kTolerance))
            return factor * power;
    }
    return 10 * power;
}

} // namespace

void ValueRange::Include(double value)
{
    const double bounded = std::clamp(value, -kLargestValue, kLargestValue);
    min = std::min(min, bounded);
    max = std::max(max, bounded);
}

ValueRange PlainRange(const CChartData& data)
{
    ValueRange range;
    for (const auto& values : data.m_arrValues)
    {
        for (const double value : *values)
            range.Include(FiniteOrZero(value));
    }
    return range;
}

ValueRange StackedRange(const CChartData& data, bool signsApart)
{
    ValueRange range;
    for (int category = 0, count = data.GetMaxValueCount(); category < count; ++category)
    {
        const Stack stack = StackAt(data, category, signsApart);
        range.Include(stack.range.min);
        range.Include(stack.range.max);
    }
    return range;
}

ValueRange PercentRange(const CChartData& data, bool signsApart)
{
    ValueRange range;
    for (int category = 0, count = data.GetMaxValueCount(); category < count; ++category)
    {
        const Stack stack = StackAt(data, category, signsApart);
        if (stack.total == 0)
            return {0, 1};
        range.Include(stack.range.min / stack.total);
        range.Include(stack.range.max / stack.total);
    }
    return range;
}

int DampDivisions(int wanted, int previous)
{
    return previous > 1 && previous <= kMostDivisions && 2 * previous < wanted ? previous + previous / 2 : wanted;
}

AxisScale ChooseScale(ValueRange range, int wantedDivisions, int length, bool percent)
{
    const double span = range.max - range.min;
    double step = RoundStep(span / std::clamp(wantedDivisions, 1, kMostDivisions));
    if (percent)
        step = EvenPercentStep(step);

    int divisions = Truncate(span / step + 1) - (percent ? 1 : 0);
    if (divisions == 0)
        divisions = 2;
    // Labels begin a whole step below a negative minimum, and must still reach the maximum.
    const int aboveZero = Truncate(std::ceil(range.max / step - kTolerance));
    divisions = std::max(divisions, DivisionsBelowZero(range.min, step) + aboveZero);

    const int divisionSize = std::max(length, 0) / divisions;
    return {step, divisions, divisionSize / step};
}

int DivisionsBelowZero(double minimum, double step)
{
    return minimum < 0 && step > 0 ? Truncate(-minimum / step + 1) : 0;
}

bool IsDrawableScale(const tagAXISPROPERTY& axis)
{
    return axis.dStep >= kSmallestStep && axis.dStep <= kLargestValue && std::isfinite(axis.dPixelsPerUnit) &&
           axis.dPixelsPerUnit > 0 && axis.nDivisions >= 1 && axis.nDivisions <= kMostDivisions;
}

double RoundToDigits(double value, int digits)
{
    if (std::abs(value) < 1)
        return value == 0 ? 0 : std::wcstod(FormatText(L"%g", value), nullptr);
    const double scale = PowerOfTen(digits);
    return std::trunc(value * scale) / scale;
}
