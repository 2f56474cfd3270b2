#pragma once

/// What stands in each category.
enum class CategoryShape
{
    Points,
    Columns, ///< Side by side, one a series.
    Stack,
};

/// The pixels that each category takes along its axis.
struct CategorySlots
{
    double size = 0;
    /// Whole pixels, unless they would leave a category, or a column in it, narrower than two pixels. Fractional ones
    /// then fill the axis, so that every value still lies on its own category.
    bool whole = true;
};

/// Cuts an axis of this length into a slot a category; columns share their category's slot.
CategorySlots DivideCategories(int length, int categories, CategoryShape shape, int seriesCount);
