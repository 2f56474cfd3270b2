// Where a data label goes so that it leaves the category labels readable.
#pragma once

#include "classlib/base/CRect.h"

#include <span>
#include <vector>

/// What the category labels of a chart cover, and the axis that they lie along: below it in a vertical chart, left of
/// it in a horizontal one.
struct CategoryLabels
{
    std::vector<CRect> boxes;
    int axisLine = 0; ///< The axis' y, or its x in a horizontal chart.
    bool horizontal = false;
};

/// A data label that would cover category labels moves past them, away from the axis, or else to the axis' other side:
/// within the first of the rooms that has space for it on either side, tried in order, so that a label can keep to
/// its own piece of a stack before it takes the plot. Where no room has, it stays. It keeps `gap` pixels from the
/// labels and the axis, and from the end of the bar that it labels (empty for a point) where that would cross it.
CRect ClearOfCategoryLabels(const CRect& label, const CategoryLabels& categories, std::span<const CRect> rooms,
                            const CRect& bar, int gap);

/// The boxes that the data labels of one draw have taken, looked up by where they lie: of thousands of labels, each
/// is compared only with those near it.
class TakenLabelBoxes
{
public:
    /// Where the labels lie, most of them: those beyond are looked up among the ones at its edges.
    explicit TakenLabelBoxes(const CRect& bounds = {});

    /// Whether a box shares a pixel with one taken before.
    bool Covers(const CRect& box) const;
    void Take(const CRect& box);

private:
    /// The side of the squares that the bounds are divided into.
    static constexpr int kCell = 64;
    /// Of a side, however large the bounds: beyond them boxes share the last squares.
    static constexpr int kMostCells = 64;

    /// Calls visit(cell) for each square that a box reaches into.
    template <class Visit>
    void ForEachCell(const CRect& box, Visit visit) const;

    CRect m_bounds;
    int m_nColumns;
    int m_nRows;
    std::vector<CRect> m_boxes;
    std::vector<std::vector<int>> m_cells; ///< The boxes that reach into each square, row by row.
};
