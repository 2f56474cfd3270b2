// The only ways from a double to an int. Values come from cells and files, so none of them may overflow or trap.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

/// No coordinate or size exceeds this, which leaves room to add a hundred of them in an int.
inline constexpr int kCoordinateLimit = 1 << 24;

/// No stored or scaled font is higher than this.
inline constexpr int kFontHeightLimit = 2048;

/// Just under a half, so that exact halves round down.
inline constexpr double kRoundingBias = 0.49999;

/// The bias of sizes that are converted back to the reference size, and of legend and title font heights.
inline constexpr double kCoarseRoundingBias = 0.4999;

constexpr int LimitCoordinate(int value)
{
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

constexpr int LimitFontHeight(int height)
{
    return std::clamp(height, -kFontHeightLimit, kFontHeightLimit);
}

/// Cuts off the fraction, stopping at the coordinate limit. NaN gives 0.
inline int Truncate(double value)
{
    constexpr double limit = kCoordinateLimit;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -limit, limit));
}

/// Adds the bias and truncates, so that -30.0 gives -29: saved charts must reopen on the same pixels.
inline int Round(double value, double bias = kRoundingBias)
{
    return Truncate(value + bias);
}

/// Rounds both signs alike.
inline int RoundAway(double value)
{
    return Truncate(value > 0.0 ? value + kRoundingBias : value - kRoundingBias);
}

/// The factor from one size to another; 1 when there is no size to start from.
constexpr double Ratio(int to, int from)
{
    return from > 0 ? static_cast<double>(to) / from : 1.0;
}

inline double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

/// By repeated squaring, which unlike pow gives the same bits on every target.
constexpr double PowerOfTen(int exponent)
{
    double power = 1.0;
    double square = 10.0;
    for (int rest = exponent; rest != 0; rest /= 2)
    {
        if (rest % 2 != 0)
            power *= square;
        square *= square;
    }
    return exponent < 0 ? 1.0 / power : power;
}

/// The decimals of a number that is written out, without an exponent, to six significant digits: 0.25 has 2, 5e-7 has
/// 7, 1500 has none.
inline int CountDecimals(double number)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.5e", FiniteOrZero(number));
    const std::string_view written(text);
    const std::size_t mark = written.find('e');
    std::string_view mantissa = written.substr(0, mark);
    mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
    const int mantissaDecimals = static_cast<int>(mantissa.size() - mantissa.find('.') - 1);
    return std::max(mantissaDecimals - std::atoi(text + mark + 1), 0);
}
