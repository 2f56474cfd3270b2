#include "elements/series/LabelPlacement.h"

#include <algorithm>

namespace
{

/// Turns a horizontal chart's rectangles so that its category labels lie below its axis, as they do in a vertical
/// chart; Upright undoes it.
CRect Turned(const CRect& rect)
{
    return {rect.top, -rect.right, rect.bottom, -rect.left};
}

CRect Upright(const CRect& rect)
{
    return {-rect.bottom, rect.left, -rect.top, rect.right};
}

std::vector<CRect> Turned(std::span<const CRect> rects)
{
    std::vector<CRect> turned;
    turned.reserve(rects.size());
    for (const CRect& rect : rects)
        turned.push_back(Turned(rect));
    return turned;
}

/// The same for a vertical chart, in which "past them" is below them and the other side of the axis above it.
CRect ClearBelow(const CRect& label, std::span<const CRect> categories, int axisLine, std::span<const CRect> rooms,
                 const CRect& bar, int gap)
{
    const auto covers = [&](const CRect& category) { return !(category & label).IsRectEmpty(); };
    if (std::ranges::none_of(categories, covers))
        return label;

    // Whatever lies in the label's way, above or below it.
    CRect crossed;
    for (const CRect& category : categories)
    {
        if (category.left < label.right && label.left < category.right)
            crossed |= category;
    }

    CRect past = label + CPoint(0, crossed.bottom + gap - label.top);
    if (!bar.IsRectEmpty() && past.top < bar.bottom && bar.bottom < past.bottom)
        past += CPoint(0, bar.bottom + gap - past.top);
    for (const CRect& room : rooms)
    {
        if (past.top >= room.top && past.bottom <= room.bottom)
            return past;
        const CRect across = label + CPoint(0, std::min<int>(axisLine, room.bottom) - gap - label.bottom);
        if (across.top >= room.top)
            return across;
    }
    return label;
}

} // namespace

CRect ClearOfCategoryLabels(const CRect& label, const CategoryLabels& categories, std::span<const CRect> rooms,
                            const CRect& bar, int gap)
{
    if (!categories.horizontal)
        return ClearBelow(label, categories.boxes, categories.axisLine, rooms, bar, gap);
    return Upright(
        ClearBelow(Turned(label), Turned(categories.boxes), -categories.axisLine, Turned(rooms), Turned(bar), gap));
}
