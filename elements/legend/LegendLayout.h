// Where a legend's box and entries lie. All rectangles are chart-relative.
#pragma once

#include "classlib/base/CRect.h"

#include <cstdint>
#include <vector>

/// The room that a legend's entries need. An entry that is not shown has no size but still takes part in the gaps.
struct LegendSizes
{
    void Add(CSize entry);
    int Count() const { return static_cast<int>(entries.size()); }

    std::vector<CSize> entries;
    std::int64_t totalWidth = 0;
    int widest = 0;
    int tallest = 0;
};

/// The box of a new legend, level with the chart's middle. It lies beyond the right edge, so that keeping it inside
/// the chart leaves it against that edge.
CRect DefaultLegendBox(const LegendSizes& sizes, const CRect& chart, int gap);

/// A box made one column wide; it keeps its right edge and its vertical centre.
CRect SingleColumnBox(const CRect& box, const LegendSizes& sizes, CSize chart);

/// Shifts a rectangle into bounds; one that is too large ends up at their left and top edges.
CRect ClampRectInto(CRect rect, const CRect& bounds);

/// The entries spread evenly over a box: in one row when they fit, else in a grid.
std::vector<CRect> LayOutEntries(const LegendSizes& sizes, const CRect& box);

/// The part of an entry that holds its line sample or its colour square. `height` is that of the entry's text.
CRect SymbolRect(const CRect& entry, int height, bool lineSample);
