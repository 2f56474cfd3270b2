#include "elements/axes/CategorySlots.h"

#include <algorithm>

namespace
{

/// The narrowest that a category or a column may be in whole pixels.
constexpr int kNarrowestWhole = 2;

} // namespace

CategorySlots DivideCategories(int length, int categories, CategoryShape shape, int seriesCount)
{
    if (categories < 1)
        return {};
    const int pixels = std::max(length, 0);
    const int slot = pixels / categories;
    int narrowest = slot;
    if (shape == CategoryShape::Columns)
        narrowest = 2 * (slot / (seriesCount + 1) / 2);
    else if (shape == CategoryShape::Stack)
        narrowest = slot / 2;
    if (narrowest >= kNarrowestWhole)
        return {static_cast<double>(slot), true};
    return {static_cast<double>(pixels) / categories, false};
}
