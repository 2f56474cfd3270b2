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
/// Fixed ends closer than this leave an axis no length.
constexpr double kShortestSpan = kSmallestStep * kMostDivisions;

/// Round steps are these times a power of ten.
constexpr double kRoundFactors[] = {1, 2, 2.5, 5};
/// How far above the least step a round one that meets a fixed maximum is looked for.
constexpr int kSearchedDecades = 4;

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

double Bounded(double value)
{
    return std::clamp(value, -kLargestValue, kLargestValue);
}

bool IsWhole(double steps)
{
    return std::abs(steps - std::round(steps)) <= kTolerance * std::max(1.0, steps);
}

/// The value at the axis' foot: a fixed minimum, or whole steps down to or below the smallest value.
double StartOf(ValueRange range, double step, bool minFixed)
{
    return minFixed ? range.min : -DivisionsBelowZero(range.min, step) * step;
}

double StepsToMaximum(ValueRange range, double step, bool minFixed)
{
    return (range.max - StartOf(range, step, minFixed)) / step;
}

/// A fixed maximum is labelled when whole steps lead to it: the usual step if it does, else the smallest round one
/// that does and is not below the least step. Where none does, the usual step stops short of it, unless even one of
/// those would pass it.
double StepToFixedMaximum(ValueRange range, bool minFixed, double least, double usual)
{
    const auto reaches = [&](double step) {
        const double steps = StepsToMaximum(range, step, minFixed);
        return steps >= 1 - kTolerance && steps <= kMostDivisions && IsWhole(steps);
    };
    if (reaches(usual) || !(least > 0))
        return usual;

    const int first = Truncate(std::floor(std::log10(least)));
    for (int exponent = first; exponent <= first + kSearchedDecades; ++exponent)
    {
        for (const double factor : kRoundFactors)
        {
            const double step = factor * PowerOfTen(exponent);
            if (step >= least * (1 - kTolerance) && reaches(step))
                return step;
        }
    }
    return StepsToMaximum(range, usual, minFixed) >= 1 ? usual : range.max - range.min;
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

AxisRange FixEnds(ValueRange data, const CChartData& chart)
{
    AxisRange range{.values = data, .fixed = {}};
    if (chart.m_bFixedMin && std::isfinite(chart.m_dFixedMin))
    {
        range.values.min = Bounded(chart.m_dFixedMin);
        range.values.max = std::max(range.values.max, range.values.min);
        range.fixed.min = true;
    }
    if (chart.m_bFixedMax && std::isfinite(chart.m_dFixedMax))
    {
        const double max = Bounded(chart.m_dFixedMax);
        // A maximum alone at or below every value still ends the axis: its foot lies as far below as the values span.
        if (!range.fixed.min && max - range.values.min < kShortestSpan)
        {
            const double span = range.values.max - range.values.min;
            range.values.min = Bounded(max - (span > 0 ? span : std::max(std::abs(max), 1.0)));
        }
        if (max - range.values.min >= kShortestSpan)
        {
            range.values.max = max;
            range.fixed.max = true;
        }
    }
    return range;
}

int DampDivisions(int wanted, int previous)
{
    return previous > 1 && previous <= kMostDivisions && 2 * previous < wanted ? previous + previous / 2 : wanted;
}

AxisScale ChooseScale(ValueRange range, int wantedDivisions, int length, bool percent, FixedEnds fixed)
{
    const double span = range.max - range.min;
    const double least = span / std::clamp(wantedDivisions, 1, kMostDivisions);
    double step = RoundStep(least);
    // Shares beyond -100 % to 100 %, which only fixed ends ask for, are divided in whole hundreds only where the labels
    // have room for them.
    const bool withinShares = span <= 2 + kTolerance;
    if (percent && (withinShares || least <= 1))
        step = EvenPercentStep(step);

    int divisions = 0;
    if (fixed.max)
    {
        step = StepToFixedMaximum(range, fixed.min, least, step);
        const double steps = StepsToMaximum(range, step, fixed.min);
        divisions = std::max(Truncate(IsWhole(steps) ? std::round(steps) : steps), 1);
    }
    else
    {
        divisions = Truncate(span / step + 1) - (percent ? 1 : 0);
        if (divisions == 0)
            divisions = 2;
        // Labels begin at the axis' start, and must still reach the maximum.
        const int reach =
            fixed.min ? Truncate(std::ceil(span / step - kTolerance))
                      : DivisionsBelowZero(range.min, step) + Truncate(std::ceil(range.max / step - kTolerance));
        divisions = std::max(divisions, reach);
    }

    const int slot = DivideValueAxis(range, step, divisions, fixed, length).slot;
    return {step, divisions, slot / step};
}

ValueDivisions DivideValueAxis(ValueRange range, double step, int divisions, FixedEnds fixed, int length)
{
    ValueDivisions result;
    if (divisions < 1 || !(step > 0))
        return result;

    const int pixels = std::max(length, 0);
    const int below = DivisionsBelowZero(range.min, step);
    result.start = StartOf(range, step, fixed.min);
    result.slot = pixels / divisions;
    // A scale that stops short of a fixed maximum ends there, between two labels.
    const double steps = StepsToMaximum(range, step, fixed.min);
    const bool fixedTop = fixed.max && std::isfinite(steps) && steps >= 1 - kTolerance;
    if (fixedTop && !IsWhole(steps))
        result.slot = Truncate(pixels / steps);
    // With more divisions than pixels all marks fall on the foot, and one stands for them.
    result.marks = result.slot > 0 ? pixels / result.slot : 1;
    if (fixedTop)
        result.marks = std::min(result.marks, divisions);

    const double baseline = std::min(std::max(0.0, range.min), range.max);
    if (!fixed.min && baseline == 0)
        result.zeroLine = Truncate(static_cast<double>(below) * result.slot);
    else
        result.zeroLine = Truncate((baseline - result.start) / step * result.slot);
    return result;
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
