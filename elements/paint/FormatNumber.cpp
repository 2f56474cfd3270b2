#include "elements/paint/FormatNumber.h"

#include "core/model/Numeric.h"

#include <charconv>
#include <limits>
#include <string>

namespace
{

/// The decimals of a mantissa that a double can vouch for.
constexpr int kReliableDecimals = 14;
/// Lifts a mantissa that stands for an exact half just above it.
constexpr double kHalfUpNudge = 5e-15;
constexpr short kLabelDecimals = 6;
constexpr double kSmallestPlainLabel = 1e-6;

/// A magnitude as mantissa times ten to the exponent.
struct Decimal
{
    double mantissa = 0;
    int exponent = 0;
    bool isLong = false; ///< Written out, it would show more digits than are reliable.
};

Decimal Split(double magnitude, int decimals)
{
    // The power of ten that would scale a subnormal number does not exist.
    if (magnitude < std::numeric_limits<double>::min())
        return {};

    Decimal number;
    number.exponent = Truncate(std::log10(magnitude));
    number.mantissa = magnitude * PowerOfTen(-number.exponent);
    if (number.mantissa < 1)
    {
        --number.exponent;
        number.mantissa *= 10;
    }
    number.isLong = number.exponent + decimals >= kReliableDecimals;
    if (!number.isLong)
    {
        number.mantissa += kHalfUpNudge;
        if (number.mantissa >= 10)
        {
            ++number.exponent;
            number.mantissa *= 0.1;
        }
    }
    return number;
}

std::string Zeros(int count)
{
    return std::string(std::max(count, 0), '0');
}

/// For magnitudes below 1e15.
std::string Fixed(double magnitude, int decimals)
{
    constexpr int kRoomBeforeDecimals = 20;
    std::string text = Zeros(kRoomBeforeDecimals + decimals);
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, decimals);
    text.resize(end.ptr - text.data());
    return text;
}

/// The mantissa's digits without a point, one more than the decimals. Rounding up to ten raises the exponent.
std::string MantissaDigits(Decimal& number, int decimals)
{
    std::string digits = Fixed(number.mantissa, decimals);
    std::erase(digits, '.');
    if (std::ssize(digits) > decimals + 1)
    {
        digits.pop_back();
        ++number.exponent;
    }
    return digits;
}

std::string WithPoint(std::string digits, int integerDigits, int decimals)
{
    digits.resize(integerDigits + decimals, '0');
    if (decimals > 0)
        digits.insert(integerDigits, 1, '.');
    return digits;
}

std::string ScientificText(Decimal& number, int decimals)
{
    return WithPoint(MantissaDigits(number, std::min(decimals, kReliableDecimals)), 1, decimals);
}

std::string PlainText(Decimal number, int decimals)
{
    if (!number.isLong)
        return Fixed(PowerOfTen(number.exponent) * number.mantissa, decimals);
    const std::string digits = MantissaDigits(number, kReliableDecimals);
    return WithPoint(Zeros(-number.exponent) + digits, std::max(number.exponent, 0) + 1, decimals);
}

void TrimZeros(std::string& text)
{
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
}

} // namespace

CString FormatNumber(double value, short nDecimals, BOOL bScientific, BOOL bTrimZeros)
{
    const int decimals = std::max<int>(nDecimals, 0);
    Decimal number = Split(std::abs(FiniteOrZero(value)), decimals);

    std::string text = bScientific ? ScientificText(number, decimals) : PlainText(number, decimals);
    if (bTrimZeros)
        TrimZeros(text);
    if (value < 0 && text.find_first_not_of("0.") != std::string::npos)
        text.insert(0, 1, '-');

    CString result(std::wstring(text.begin(), text.end()));
    if (bScientific)
        result += FormatText(L"E%+03d", number.exponent);
    return result;
}

CString FormatLabelValue(double value, double plainLimit)
{
    const double magnitude = std::abs(FiniteOrZero(value));
    const bool scientific = (magnitude > 0 && magnitude < kSmallestPlainLabel) || magnitude > plainLimit;
    return FormatNumber(value, kLabelDecimals, scientific, TRUE);
}
