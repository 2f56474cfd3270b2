/*
 * Checks the functions that turn a point's value and share into label text, and a power of ten
 * into a unit's text and back. Each case pairs inputs with the exact text expected, so no chart is
 * drawn. The two unit functions are tested as a pair: what one writes, the other must read.
 */
#include "elements/titles/TitleTexts.h"

#include "core/model/PointProperty.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(TitleTexts, ALabelShowsWhatItsKindAsksFor)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        short kind;
        double value;
        double share;
        LPCWSTR text;
    } cases[] = {
        {LABEL_NUMBER, 5, 1, L"10"},
        {LABEL_VALUE, -1234.5, 0, L"-1234.5"},
        {LABEL_VALUE, 1e15, 0, L"1000000000000000"},
        {LABEL_VALUE, 2.5e15, 0, L"2.5E+15"},
        // At least three digits of a small value, so that close ones read apart.
        {LABEL_VALUE, 2.5e-6, 0, L"0.0000025"},
        {LABEL_VALUE, 3e-6, 0, L"0.000003"},
        {LABEL_VALUE, -1.23456e-5, 0, L"-0.0000123"},
        {LABEL_VALUE, 0.000123456, 0, L"0.000123"},
        {LABEL_VALUE, 2.5e-7, 0, L"2.5E-07"},
        // Rounded to one decimal, halves up, with the sign of the value.
        {LABEL_PERCENT, 2, 2.0 / 3, L"66.7%"},
        {LABEL_PERCENT, -2, -2.0 / 3, L"-66.7%"},
        {LABEL_PERCENT, 1, 1.0 / 3, L"33.3%"},
        {LABEL_PERCENT, 1, 0.000625, L"0.1%"},
        {LABEL_PERCENT, 12, 0.12, L"12%"},
        {LABEL_PERCENT, 1, 1, L"100%"},
        {LABEL_PERCENT, 0, 0, L"0%"},
        {LABEL_PERCENT, 1.5e-7, 1.5e-9, L"0.0%"},
        {LABEL_PERCENT, -1.5e-7, -1.5e-9, L"0.0%"},
        {LABEL_PERCENT, 1, kNaN, L"0%"},
        {LABEL_NONE, 1, 1, L""},
    };
    // The point index is 9 in every row, and just the LABEL_NUMBER row shows it, counted from one:
    // "10".
    for (const auto& c : cases)
        EXPECT_STREQ(BuildLabelText(c.kind, 9, c.value, c.share), c.text);
}

TEST(TitleTexts, AUnitCanBeReadBackFromItsText)
{
    EXPECT_STREQ(UnitText(3), L"Unit 1000");
    EXPECT_STREQ(UnitText(10), L"Unit 1E+10");
    for (const int exponent : {0, 1, 9, 10, 17, 308})
        EXPECT_EQ(UnitExponent(UnitText(exponent)), exponent);

    EXPECT_EQ(UnitExponent(L"单位 100"), 2);
    // Text that names no usable power of ten reads as exponent 0: 500 is not one, and 1E+999 lies
    // beyond the range of a double.
    for (const LPCWSTR text : {L"", L"Tonnes", L"Unit 500", L"Unit 1E+999"})
        EXPECT_EQ(UnitExponent(text), 0);
}

} // namespace
