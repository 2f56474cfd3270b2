/*
 * Pins the texts that numbers become, first with the decimals and the form given by the caller,
 * then for labels, which choose both themselves. A label's form follows from its size, the upper
 * limit passed in and, if given, the smallest difference that has to stay visible.
 */
#include "elements/paint/FormatNumber.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FormatNumber, WritesPlainAndScientificTexts)
{
    // Halves round away from zero, so 0.125 gives 0.13. Digits after the fifteenth become zeros,
    // and 0.05 with 18 decimals shows no binary remainder. A value that rounds to zero loses its
    // sign when trimmed, rounding can raise the exponent (9.9999999e12 gives 1E+13), and NaN and
    // infinity read 0.
    const struct
    {
        double value;
        // A negative count works like zero: 2.5 with -3 gives 3.
        short decimals;
        BOOL scientific;
        BOOL trim;
        LPCWSTR text;
    } cases[] = {
        {0, 6, FALSE, TRUE, L"0"},
        {1234.5, 6, FALSE, TRUE, L"1234.5"},
        {-1200, 2, FALSE, FALSE, L"-1200.00"},
        {0.125, 2, FALSE, FALSE, L"0.13"},
        {2.5, -3, FALSE, FALSE, L"3"},
        {-1e-7, 6, FALSE, TRUE, L"0"},
        {123456789.123, 6, FALSE, TRUE, L"123456789.123"},
        {1e15, 6, FALSE, TRUE, L"1000000000000000"},
        {123456789012345678.0, 0, FALSE, FALSE, L"123456789012346000"},
        {0.05, 18, FALSE, FALSE, L"0.050000000000000000"},
        {-1e-40, 50, FALSE, FALSE, L"-0.00000000000000000000000000000000000000010000000000"},
        {0, 6, TRUE, TRUE, L"0E+00"},
        {2.5e12, 6, TRUE, TRUE, L"2.5E+12"},
        {9.9999999e12, 6, TRUE, TRUE, L"1E+13"},
        {-1e-7, 6, TRUE, TRUE, L"-1E-07"},
        {1.5e-123, 6, TRUE, FALSE, L"1.500000E-123"},
        {1.5e20, 16, TRUE, FALSE, L"1.5000000000000000E+20"},
        {std::numeric_limits<double>::max(), 6, TRUE, TRUE, L"1.797693E+308"},
        {std::numeric_limits<double>::quiet_NaN(), 6, FALSE, TRUE, L"0"},
        {-std::numeric_limits<double>::infinity(), 6, FALSE, TRUE, L"0"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FormatNumber(c.value, c.decimals, c.scientific, c.trim), c.text);
}

TEST(FormatNumber, LabelsTurnScientificBeyondTheirLimits)
{
    // Both limits still belong to the plain form, and the sign does not count.
    EXPECT_STREQ(FormatLabelValue(1e-6, 1e10), L"0.000001");
    EXPECT_STREQ(FormatLabelValue(9e-7, 1e10), L"9E-07");
    EXPECT_STREQ(FormatLabelValue(-1e10, 1e10), L"-10000000000");
    EXPECT_STREQ(FormatLabelValue(2e10, 1e10), L"2E+10");
}

TEST(FormatNumber, LabelsShowTheDifferenceThatTheyAreAskedFor)
{
    const struct
    {
        double value;
        // With steps of 0.0000005, six decimals would give 0.0000015 the same text as a neighbour,
        // so a seventh is added. Zero stays 0 however fine the step.
        double resolution;
        LPCWSTR text;
    } cases[] = {
        // Steps that six decimals show keep their texts.
        {45, 15, L"45"},
        {2.5, 0.5, L"2.5"},
        {0.000001, 0.0000005, L"0.000001"},
        {5e-7, 5e-7, L"5E-07"},
        {3e17, 5e16, L"3E+17"},
        // Finer ones get the decimals that tell neighbours apart.
        {0.0000015, 0.0000005, L"0.0000015"},
        {0.000002, 0.0000005, L"0.000002"},
        {0.0000035, 0.0000005, L"0.0000035"},
        {1.000000005, 0.0000000025, L"1.000000005"},
        {1.5e-7, 2.5e-8, L"1.5E-07"},
        {2.0000000000001e12, 1e-1, L"2.0000000000001E+12"},
        // Where plain decimals would run beyond what a double holds, the exponent form tells them apart.
        {0.0000012, 1e-15, L"1.2E-06"},
        {0.0000012000000001, 1e-16, L"1.2000000001E-06"},
        {0, 1e-20, L"0"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FormatLabelValue(c.value, 1e10, c.resolution), c.text);
}
