/*
 * Moves a data label off the category labels with one routine written for vertical charts; for
 * horizontal charts the input is rotated into that form and the result rotated back. Separately, a
 * coarse grid of squares records the boxes already taken, each listed in every square it reaches.
 * Two boxes that share a pixel also share a square, so a query compares only the boxes listed in
 * its own squares.
 */
#include "elements/series/LabelPlacement.h"

#include <algorithm>

namespace
{

/// Turns a horizontal chart's rectangles so that its category labels lie below its axis, as they do in a vertical
/// chart; Upright undoes it.
CRect Turned(const CRect& rect)
{
    // The new y is -x, so what lay to the left now lies below: (10, 20, 50, 30) becomes (20, -50,
    // 30, -10), still with left < right and top < bottom.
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
    // Horizontal overlap alone decides, so a single move also clears categories that the label
    // does not touch yet.
    for (const CRect& category : categories)
    {
        if (category.left < label.right && label.left < category.right)
            crossed |= category;
    }

    // With a gap of 2, a label at 90..104 whose categories end at 110 moves to 112..126; a bar
    // ending at 120 then pushes it on to 122..136.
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

// Each count is at least 1, so empty bounds still give one square to look in.
TakenLabelBoxes::TakenLabelBoxes(const CRect& bounds)
    : m_bounds(bounds), m_nColumns(std::clamp<int>(bounds.Width() / kCell + 1, 1, kMostCells)),
      m_nRows(std::clamp<int>(bounds.Height() / kCell + 1, 1, kMostCells)),
      m_cells(static_cast<std::size_t>(m_nColumns) * m_nRows)
{
}

template <class Visit>
void TakenLabelBoxes::ForEachCell(const CRect& box, Visit visit) const
{
    // Right and bottom edges are exclusive, hence the - 1 below: offsets 60 to 128 reach columns 0
    // and 1, not 2.
    const auto cell = [](LONG offset, int count) { return std::clamp<LONG>(offset / kCell, 0, count - 1); };
    const LONG top = cell(box.top - m_bounds.top, m_nRows);
    const LONG bottom = cell(box.bottom - 1 - m_bounds.top, m_nRows);
    const LONG left = cell(box.left - m_bounds.left, m_nColumns);
    const LONG right = cell(box.right - 1 - m_bounds.left, m_nColumns);
    for (LONG row = top; row <= bottom; ++row)
    {
        for (LONG column = left; column <= right; ++column)
            visit((static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nColumns)) +
                  static_cast<std::size_t>(column));
    }
}

bool TakenLabelBoxes::Covers(const CRect& box) const
{
    if (box.IsRectEmpty())
        return false;
    bool covers = false;
    ForEachCell(box, [&](std::size_t cell) {
        covers = covers ||
                 std::ranges::any_of(m_cells[cell], [&](int index) { return !(box & m_boxes[index]).IsRectEmpty(); });
    });
    return covers;
}

void TakenLabelBoxes::Take(const CRect& box)
{
    if (box.IsRectEmpty())
        return;
    // Squares keep indexes, which stay valid because boxes are only appended.
    const int index = static_cast<int>(m_boxes.size());
    m_boxes.push_back(box);
    ForEachCell(box, [&](std::size_t cell) { m_cells[cell].push_back(index); });
}
