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

/// A value label shows at least so many digits of its value, so that close values read apart.
constexpr int kLeastValueDigits = 3;

constexpr double kPercent = 100.0;
constexpr short kPercentDecimals = 1;

constexpr int kLargestWrittenOutExponent = std::numeric_limits<int>::digits10;
constexpr int kLargestExponent = std::numeric_limits<double>::max_exponent10;

/// The place of a value's last digit that its label must show.
double LeastShownDigit(double value)
{
    const double magnitude = std::abs(FiniteOrZero(value));
    if (magnitude == 0)
        return 0;
    return PowerOfTen(Truncate(std::floor(std::log10(magnitude))) - (kLeastValueDigits - 1));
}

/// A share that rounds to nothing but is not nothing reads as 0.0%, apart from a share of none.
CString PercentText(double share)
{
    const double percent = FiniteOrZero(share * kPercent);
    const CString digits = FormatNumber(percent, kPercentDecimals, FALSE, TRUE);
    return (percent != 0 && digits == L"0" ? CString(L"0.0") : digits) + L'%';
}

CString FactorText(int exponent)
{
    return exponent > kLargestWrittenOutExponent ? FormatText(L"1E+%d", exponent) : L'1' + CString(L'0', exponent);
}

} // namespace

CString BuildLabelText(short labelKind, int pointIndex, double value, double share)
{
    switch (labelKind)
    {
    case LABEL_NUMBER:
        return FormatText(L"%d", pointIndex + 1);
    case LABEL_VALUE:
        return FormatLabelValue(value, kPlainLabelLimit, LeastShownDigit(value));
    case LABEL_PERCENT:
        return PercentText(share);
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
