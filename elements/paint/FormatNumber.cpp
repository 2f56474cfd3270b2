#include "elements/paint/FormatNumber.h"

#include "core/model/Numeric.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace
{

/// The decimals of a mantissa that a double can vouch for.
constexpr int kReliableDecimals = 14;
/// Lifts a mantissa that stands for an exact half just above it.
constexpr double kHalfUpNudge = 5e-15;
constexpr int kLabelDecimals = 6;
constexpr double kSmallestPlainLabel = 1e-6;
/// Of a resolution, which is a round number such as a step.
constexpr int kResolutionDigits = 6;
/// Forgives the rounding errors of decimal fractions.
constexpr double kDigitTolerance = 1e-9;
/// The place of the last digit of no resolution: it asks for no digit.
constexpr int kNoDigitPlace = std::numeric_limits<int>::max() / 2;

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
    // A label's number fits here, and so costs no allocation beyond its text; a long string is made only for many
    // decimals.
    constexpr int kBufferSize = 64;
    std::array<char, kBufferSize> buffer;
    if (kRoomBeforeDecimals + decimals <= kBufferSize)
    {
        const auto end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, decimals);
        if (end.ec == std::errc())
            return std::string(buffer.data(), end.ptr);
    }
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

/// The power of ten of the last digit that a positive number needs, among its first few: 2.5e-7 gives -8, 15 gives 0,
/// 2e9 gives 9.
int LastDigitPlace(double number)
{
    const int first = Truncate(std::floor(std::log10(number)));
    int place = first;
    for (; place > first - kResolutionDigits + 1; --place)
    {
        const double units = number / PowerOfTen(place);
        if (std::abs(units - std::round(units)) <= kDigitTolerance * units)
            break;
    }
    return place;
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

CString FormatLabelValue(double value, double plainLimit, double resolution)
{
    const double magnitude = std::abs(FiniteOrZero(value));
    // A resolution of no size, or one that no double can hold, asks for nothing beyond the usual decimals.
    const double finest = FiniteOrZero(std::abs(resolution));
    const int lastPlace = finest >= std::numeric_limits<double>::min() ? LastDigitPlace(finest) : kNoDigitPlace;
    const int plainDecimals = std::max(kLabelDecimals, -lastPlace);
    if (magnitude == 0)
        return FormatNumber(0, kLabelDecimals, FALSE, TRUE);

    const bool scientific =
        magnitude < kSmallestPlainLabel || magnitude > plainLimit || plainDecimals > kReliableDecimals;
    if (!scientific)
        return FormatNumber(value, static_cast<short>(plainDecimals), FALSE, TRUE);
    const int exponent = Truncate(std::floor(std::log10(magnitude)));
    const int mantissaDecimals = std::clamp(exponent - lastPlace, kLabelDecimals, kReliableDecimals);
    return FormatNumber(value, static_cast<short>(mantissaDecimals), TRUE, TRUE);
}
