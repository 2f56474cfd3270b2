#include "elements/series/SeriesLayout.h"

#include "core/model/Numeric.h"

#include <limits>

int SeriesLayout::SlotSize() const
{
    const int length = orientation.IsHorizontal() ? plot.Height() : plot.Width();
    return divisions > 0 ? length / divisions : 0;
}

double SeriesLayout::ClampToAxis(double value) const
{
    return std::min(std::max(value, minimum), maximum) - Baseline();
}

CPoint SeriesLayout::PointAt(int index, double value) const
{
    return orientation.At(AlongOf(index), HeightOf(index, value));
}

double SeriesLayout::ValueFromPoint(CPoint point) const
{
    if (pixelsPerUnit == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return Baseline() + orientation.Height(point) / pixelsPerUnit;
}

Span SeriesLayout::ClusteredBar(int index, int series, int seriesCount) const
{
    const int half = SlotSize() / (seriesCount + 1) / 2;
    const int from = index * SlotSize() + (2 * series + 1) * half;
    return {from, from + 2 * half};
}

Span SeriesLayout::StackedBar(int index) const
{
    // Half a slot wide, measured from the edge that is left, or on top, on the screen.
    const int slot = SlotSize();
    const int from = index * slot + (orientation.IsHorizontal() ? 3 * slot / 4 - slot / 2 : slot / 4);
    return {from, from + slot / 2};
}

/// The value at the category axis: 0, or the end of the value axis that is closest to it.
double SeriesLayout::Baseline() const
{
    return std::min(std::max(0.0, minimum), maximum);
}

int SeriesLayout::AlongOf(int index) const
{
    if (betweenTicks)
        return index * SlotSize() + SlotSize() / 2;
    // The last category lies on the plot's edge, whatever the whole-pixel slots leave over.
    return index == divisions ? orientation.Along({plot.right, plot.top}) : index * SlotSize();
}

int SeriesLayout::HeightOf(int index, double value) const
{
    if (percent && value == 1)
        return orientation.Height({plot.right, plot.top});

    const double height = ClampToAxis(value) * pixelsPerUnit;
    if (index == 0 || orientation.IsHorizontal())
        return Truncate(height);

    // Here the screen position is truncated, not the height: saved charts must reopen on the same pixels.
    const int axisY = orientation.At(0, 0).y;
    return axisY - Truncate(axisY - height);
}
