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

/// The ends of a value axis that the user has fixed, and that hold.
struct FixedEnds
{
    bool min = false;
    bool max = false;
};

/// What a value axis covers: the data's range, or the user's ends in place of its own.
struct AxisRange
{
    ValueRange values;
    FixedEnds fixed;
};

/// Where the divisions of a value axis lie.
struct ValueDivisions
{
    double start = 0; ///< The value at the axis' foot, and of its first label.
    int slot = 0;     ///< The pixels from one label to the next.
    int marks = 0;    ///< After the foot. None lies beyond a fixed maximum.
    int zeroLine = 0; ///< The pixels from the foot to where the category axis lies: at 0, or at the end nearest to it.
};

ValueRange PlainRange(const CChartData& data);
/// The range of each category's running sums; with signsApart, positive and negative values form a stack each.
ValueRange StackedRange(const CChartData& data, bool signsApart);
/// The same as shares of each category's total.
ValueRange PercentRange(const CChartData& data, bool signsApart);

/// The data's range with the user's fixed ends in its place, wherever they lie. The other end gives way to a fixed
/// one that lies beyond it: the maximum rises to a fixed minimum above the values, and a computed minimum drops below a
/// fixed maximum under the values by as much as they span. A fixed maximum that leaves the axis no length does not
/// hold.
AxisRange FixEnds(ValueRange data, const CChartData& chart);

/// Holds a division count that would more than double to half as many again, so that a scale changes gradually.
int DampDivisions(int wanted, int previous);
/// A scale in round steps, of about so many divisions, that covers the range on an axis of this length in pixels. It
/// runs on beyond a computed maximum to a whole step, and stops at a fixed one.
AxisScale ChooseScale(ValueRange range, int wantedDivisions, int length, bool percent, FixedEnds fixed = {});
/// The places of a scale's divisions on an axis of this length.
ValueDivisions DivideValueAxis(ValueRange range, double step, int divisions, FixedEnds fixed, int length);
/// How many divisions lie below the zero line.
int DivisionsBelowZero(double minimum, double step);
/// Whether a scale that came from a file can be drawn.
bool IsDrawableScale(const tagAXISPROPERTY& axis);

/// A value cut to so many decimals, to judge how wide its label is.
double RoundToDigits(double value, int digits);
