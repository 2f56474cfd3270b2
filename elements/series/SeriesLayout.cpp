#include "elements/series/SeriesLayout.h"

#include "core/model/Numeric.h"

#include <limits>

namespace
{

/// At least a pixel, so that no value vanishes.
Span SpanOfPixels(double from, double width)
{
    const int start = Truncate(from);
    return {start, std::max(Truncate(from + width), start + 1)};
}

} // namespace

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
    if (!slots.whole)
    {
        const double half = slots.size / (seriesCount + 1) / 2;
        const double first = index * slots.size + half;
        if (2 * half >= 1)
            return SpanOfPixels(first + 2 * series * half, 2 * half);
        // Columns narrower than a pixel take one each, side by side.
        const int from = Truncate(first) + series;
        return {from, from + 1};
    }
    const int slot = WholeSlot();
    const int half = slot / (seriesCount + 1) / 2;
    const int from = index * slot + (2 * series + 1) * half;
    return {from, from + 2 * half};
}

Span SeriesLayout::StackedBar(int index) const
{
    if (!slots.whole)
        return SpanOfPixels(index * slots.size + slots.size / 4, slots.size / 2);
    // Half a slot wide, measured from the edge that is left, or on top, on the screen.
    const int slot = WholeSlot();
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
    // The last category on the ticks lies on the plot's edge, whatever the whole-pixel slots leave over.
    if (!betweenTicks && index == divisions)
        return orientation.Along({plot.right, plot.top});
    if (!slots.whole)
        return Truncate(index * slots.size + (betweenTicks ? slots.size / 2 : 0));
    const int slot = WholeSlot();
    return index * slot + (betweenTicks ? slot / 2 : 0);
}

int SeriesLayout::HeightOf(int index, double value) const
{
    // A full stack reaches the plot's edge where the axis ends at 100 %, whatever the whole-pixel divisions leave over.
    if (percent && value == 1 && maximum == 1)
        return orientation.Height({plot.right, plot.top});

    const double height = ClampToAxis(value) * pixelsPerUnit;
    if (index == 0 || orientation.IsHorizontal())
        return Truncate(height);

    // Here the screen position is truncated, not the height: saved charts must reopen on the same pixels.
    const int axisY = orientation.At(0, 0).y;
    return axisY - Truncate(axisY - height);
}
