#include "elements/legend/LegendLayout.h"

#include "core/model/Numeric.h"

#include <algorithm>

namespace
{

constexpr int kDefaultBoxOverhang = 200;
constexpr double kColumnPaddingRatio = 0.03; // of the chart's width
constexpr double kRowsPaddingRatio = 0.05;   // of the chart's height
constexpr double kLineSampleRatio = 2.5;     // of the text's height

std::vector<CRect> LayOutRow(const LegendSizes& sizes, const CRect& box)
{
    const double gap = static_cast<double>(box.Width() - sizes.totalWidth) / (sizes.Count() + 1);
    const int middle = box.CenterPoint().y;

    std::vector<CRect> rects;
    rects.reserve(sizes.entries.size());
    int x = box.left;
    for (int i = 0; i < sizes.Count(); ++i)
    {
        const CSize size = sizes.entries[i];
        const int left = x + Truncate(gap * (i + 1));
        rects.emplace_back(left, middle - size.cy / 2, left + size.cx, middle + size.cy / 2);
        x += size.cx;
    }
    return rects;
}

/// Only for entries that are wider than the box together, so the widest has a width.
std::vector<CRect> LayOutGrid(const LegendSizes& sizes, const CRect& box)
{
    const int fitting = box.Width() / sizes.widest;
    const int columns = std::max(fitting, 1);
    const int rows = (sizes.Count() + columns - 1) / columns;
    const double rowHeight = sizes.tallest;
    const double columnGap = fitting == 0 ? 0.0 : static_cast<double>(box.Width() % sizes.widest) / (columns + 1);
    const double rowGap = std::max((box.Height() - rows * rowHeight) / (rows + 1), 0.0);

    std::vector<CRect> rects;
    rects.reserve(sizes.entries.size());
    int x = box.left;
    for (int i = 0; i < sizes.Count(); ++i)
    {
        const int row = i / columns;
        const int column = i % columns;
        if (column == 0)
            x = box.left;
        const CPoint corner(x + Truncate(columnGap * (column + 1)),
                            box.top + Truncate(row * rowHeight) + Truncate(rowGap * (row + 1)));
        rects.emplace_back(corner, sizes.entries[i]);
        x += sizes.entries[i].cx;
    }
    return rects;
}

} // namespace

void LegendSizes::Add(CSize entry)
{
    entries.push_back(entry);
    totalWidth += entry.cx;
    widest = std::max<int>(widest, entry.cx);
    tallest = std::max<int>(tallest, entry.cy);
}

CRect DefaultLegendBox(const LegendSizes& sizes, const CRect& chart, int gap)
{
    double height = gap;
    for (const CSize entry : sizes.entries)
        height += entry.cy + gap;

    const int half = Truncate(height) / 2;
    const int right = chart.right + kDefaultBoxOverhang;
    const int middle = chart.CenterPoint().y;
    return CRect(right - sizes.widest - 2 * gap, middle - half, right - gap, middle + half);
}

CRect SingleColumnBox(const CRect& box, const LegendSizes& sizes, CSize chart)
{
    const int width = sizes.widest + Truncate(kColumnPaddingRatio * chart.cx);
    const int rowsHeight = Truncate(static_cast<double>(sizes.Count()) * sizes.tallest);
    const int half = (rowsHeight + Truncate(kRowsPaddingRatio * chart.cy)) / 2;
    const int middle = box.CenterPoint().y;
    return CRect(box.right - width, middle - half, box.right, middle + half);
}

CRect ClampRectInto(CRect rect, const CRect& bounds)
{
    rect.MoveToXY(std::max(std::min(rect.left, bounds.right - rect.Width()), bounds.left),
                  std::max(std::min(rect.top, bounds.bottom - rect.Height()), bounds.top));
    return rect;
}

std::vector<CRect> LayOutEntries(const LegendSizes& sizes, const CRect& box)
{
    const bool fitsOneRow = sizes.totalWidth <= std::max(box.Width(), 0);
    return fitsOneRow ? LayOutRow(sizes, box) : LayOutGrid(sizes, box);
}

CRect SymbolRect(const CRect& entry, int height, bool lineSample)
{
    if (lineSample)
        return CRect(entry.left, entry.top, Truncate(entry.left + kLineSampleRatio * height), entry.bottom);

    CRect square(entry.left, entry.top, entry.left + height, entry.bottom);
    square.DeflateRect(height / 4, height / 4);
    return square;
}
