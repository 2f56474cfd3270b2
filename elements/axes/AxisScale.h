#pragma once

#include "core/model/AxisProperty.h"

class CChartData;

/// The values that an axis has to show. It always holds 0.
struct ValueRange
{
    double min = 0;
    double max = 0;

    void Include(double value);
};

/// How a value axis is divided.
struct AxisScale
{
    double step;
    int divisions;
    double pixelsPerUnit;
};

ValueRange PlainRange(const CChartData& data);
/// The range of each category's running sums; with signsApart, positive and negative values form a stack each.
ValueRange StackedRange(const CChartData& data, bool signsApart);
/// The same as shares of each category's total.
ValueRange PercentRange(const CChartData& data, bool signsApart);

/// Holds a division count that would more than double to half as many again, so that a scale changes gradually.
int DampDivisions(int wanted, int previous);
/// A scale in round steps, of about so many divisions, that covers the range on an axis of this length in pixels.
AxisScale ChooseScale(ValueRange range, int wantedDivisions, int length, bool percent);
/// How many divisions lie below the zero line.
int DivisionsBelowZero(double minimum, double step);
/// Whether a scale that came from a file can be drawn.
bool IsDrawableScale(const tagAXISPROPERTY& axis);

/// A value cut to so many decimals, to judge how wide its label is.
double RoundToDigits(double value, int digits);
