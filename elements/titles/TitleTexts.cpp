#include "elements/titles/TitleTexts.h"

#include "core/model/Numeric.h"
#include "core/model/PointProperty.h"
#include "elements/paint/FormatNumber.h"
#include "resources/ResourceIds.h"

#include <cmath>
#include <limits>

namespace
{

/// Larger values are labelled in scientific form.
constexpr double kPlainLabelLimit = 1e15;

constexpr double kPercent = 100.0;

/// Below this, "%g" changes to exponent form.
constexpr double kSmallestPlainShare = 1e-4;

constexpr int kLargestWrittenOutExponent = std::numeric_limits<int>::digits10;
constexpr int kLargestExponent = std::numeric_limits<double>::max_exponent10;

/// Cut after the first decimal, not rounded.
CString PercentText(double value, double absoluteSum)
{
    const double share = absoluteSum > 0.0 ? FiniteOrZero(std::abs(value) / absoluteSum * kPercent) : 0.0;
    if (share > 0.0 && share < kSmallestPlainShare)
        return L"0.0%";

    const CString digits = FormatText(L"%g", share);
    const int point = digits.Find(L'.');
    return (point < 0 ? digits : digits.Left(point + 2)) + L'%';
}

CString FactorText(int exponent)
{
    return exponent > kLargestWrittenOutExponent ? FormatText(L"1E+%d", exponent) : L'1' + CString(L'0', exponent);
}

} // namespace

CString BuildLabelText(short labelKind, int pointIndex, double value, double absoluteSum)
{
    switch (labelKind)
    {
    case LABEL_NUMBER:
        return FormatText(L"%d", pointIndex + 1);
    case LABEL_VALUE:
        return FormatLabelValue(value, kPlainLabelLimit);
    case LABEL_PERCENT:
        return PercentText(value, absoluteSum);
    default:
        return {};
    }
}

CString UnitText(int exponent)
{
    return LoadText(IDS_UNIT) + L' ' + FactorText(exponent);
}

int UnitExponent(const CString& text)
{
    const CString lastWord = text.Mid(text.ReverseFind(L' ') + 1);
    for (int exponent = 1; exponent <= kLargestExponent; ++exponent)
    {
        if (lastWord == FactorText(exponent))
            return exponent;
    }
    return 0;
}
