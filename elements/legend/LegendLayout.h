// Where a legend's box and entries lie. All rectangles are chart-relative.
#pragma once

#include "classlib/base/CRect.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The room that a legend's entries need. An entry that is not shown has no size but still takes part in the gaps.
struct LegendSizes
{
    void Add(CSize entry);
    /// Forgets the entries but keeps their room: a legend is laid out anew at every draw.
    void Clear();
    int Count() const { return static_cast<int>(entries.size()); }

    std::vector<CSize> entries;
    std::int64_t totalWidth = 0;
    int widest = 0;
    int tallest = 0;
};

/// The room that the automatic box leaves beside its entries: 3 % of the chart's width.
int ColumnPadding(CSize chart);

/// The box of a new legend, level with the chart's middle. It lies beyond the right edge, so that keeping it inside
/// the chart leaves it against that edge.
CRect DefaultLegendBox(const LegendSizes& sizes, const CRect& chart, int gap);

/// A box made as few columns wide as let the entries stand within `height`, and as high as their rows then are. It
/// keeps its right edge and its vertical centre, and is one column wide when one column fits.
CRect FittedBox(const CRect& box, const LegendSizes& sizes, CSize chart, int height);

/// How the entries of a legend fit its box.
struct LegendFit
{
    int textHeight = 0; ///< Of the tallest entry; the others shrink with it in proportion.
    int shown = 0;      ///< Entries from the first; where some are left out, an entry that reads "…" follows them.
    int widest = 0;     ///< The widest an entry may be, its name cut to fit; 0 where no name is cut.
};

/// The sizes of the first `count` entries with the tallest text at a given height.
using LegendMeasure = std::function<LegendSizes(int textHeight, int count)>;

/// The largest text height, from that of the entries' own fonts (`natural` holds their sizes in them) down to
/// `legible` but never above their own, at which all entries fit the box as LayOutEntries lays them out. Failing that,
/// names are cut to the box's width less `padding`, at the largest height that leaves them room for a few characters.
/// Failing that too, at the smallest height, the entries that fit are shown, and the last place goes to an entry that
/// says that there are more; only as many entries are measured as could be shown.
LegendFit FitEntries(CSize box, int padding, const LegendSizes& natural, int legible, const LegendMeasure& measure);

/// Shifts a rectangle into bounds; one that is too large ends up at their left and top edges.
CRect ClampRectInto(CRect rect, const CRect& bounds);

/// The entries spread evenly over a box: in one row when they fit, else in a grid.
std::vector<CRect> LayOutEntries(const LegendSizes& sizes, const CRect& box);

/// The part of an entry that holds its line sample or its colour square. `height` is that of the entry's text.
CRect SymbolRect(const CRect& entry, int height, bool lineSample);

/// How far past an entry's left edge its text begins, beyond the symbol that SymbolRect gives it.
int TextIndent(const CRect& symbol, bool lineSample);
