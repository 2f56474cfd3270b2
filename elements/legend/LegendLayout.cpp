#include "elements/legend/LegendLayout.h"

#include "core/model/Numeric.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr int kDefaultBoxOverhang = 200;
constexpr double kColumnPaddingRatio = 0.03; // of the chart's width
constexpr double kRowsPaddingRatio = 0.05;   // of the chart's height
constexpr double kLineSampleRatio = 2.5;     // of the text's height

/// An entry this many times as wide as its text is high keeps a few characters of its name beside its symbol.
constexpr int kLeastCutEntryWidth = 5;

int LimitLength(std::int64_t length)
{
    return static_cast<int>(std::clamp<std::int64_t>(length, -kCoordinateLimit, kCoordinateLimit));
}

/// Whether the entries fit the box, uncut, as LayOutEntries lays them out.
bool FitsUncut(const LegendSizes& sizes, CSize box)
{
    if (sizes.totalWidth <= std::max<LONG>(box.cx, 0))
        return sizes.tallest <= box.cy;
    const std::int64_t columns = box.cx / sizes.widest;
    if (columns == 0)
        return false;
    return (sizes.Count() + columns - 1) / columns * sizes.tallest <= box.cy;
}

/// The largest height from low to high at which the entries fit, where they fit at every height below one at which
/// they do; none where they do not fit even at the lowest.
template <class Fits>
std::optional<int> LargestFitting(int low, int high, Fits fits)
{
    if (!fits(low))
        return std::nullopt;
    while (low < high)
    {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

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

void LegendSizes::Clear()
{
    entries.clear();
    totalWidth = 0;
    widest = 0;
    tallest = 0;
}

int ColumnPadding(CSize chart)
{
    return Truncate(kColumnPaddingRatio * chart.cx);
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

CRect FittedBox(const CRect& box, const LegendSizes& sizes, CSize chart, int height)
{
    const std::int64_t count = sizes.Count();
    const std::int64_t perColumn =
        sizes.tallest > 0 ? std::max(height / sizes.tallest, 1) : std::max<std::int64_t>(count, 1);
    const std::int64_t columns = std::max<std::int64_t>((count + perColumn - 1) / perColumn, 1);
    const std::int64_t rows = (count + columns - 1) / columns;
    const int width = LimitLength(columns * sizes.widest + ColumnPadding(chart));
    const int half = LimitLength((rows * sizes.tallest + Truncate(kRowsPaddingRatio * chart.cy)) / 2);
    const int middle = box.CenterPoint().y;
    return CRect(box.right - width, middle - half, box.right, middle + half);
}

LegendFit FitEntries(CSize box, int padding, const LegendSizes& natural, int legible, const LegendMeasure& measure)
{
    const int count = natural.Count();
    const int height = natural.tallest;
    if (FitsUncut(natural, box))
        return {height, count, 0};

    // No entry is narrower than half its height, so no more of them than this fit the box at a height; the others
    // need not be measured to know that they do not.
    const auto places = [&](int h) {
        const std::int64_t columns = h > 0 ? std::max<std::int64_t>(2 * std::int64_t{box.cx} / h, 1) : count;
        const std::int64_t rows = h > 0 ? std::max<LONG>(box.cy, 0) / h : count;
        return columns * rows;
    };
    const int smallest = std::min(height, legible);
    const auto fitsUncut = [&](int h) { return places(h) >= count && FitsUncut(measure(h, count), box); };
    if (const auto fitting = LargestFitting(smallest, height - 1, fitsUncut))
        return {*fitting, count, 0};

    const int cutWidth = box.cx - padding;
    const auto fitsCut = [&](int h) {
        if (cutWidth < kLeastCutEntryWidth * h || std::int64_t{count} * h > box.cy)
            return false;
        const LegendSizes sizes = measure(h, count);
        return cutWidth >= kLeastCutEntryWidth * sizes.tallest && std::int64_t{count} * sizes.tallest <= box.cy;
    };
    if (const auto fitting = LargestFitting(smallest, height, fitsCut))
        return {*fitting, count, cutWidth};

    // Too many entries even for the smallest text: as many as fit, in as many columns as fit. Measured from the
    // first, the widest entry grows and the places shrink, until the entries measured are all that can be shown.
    int measured =
        static_cast<int>(std::min<std::int64_t>(count, std::max<LONG>(box.cy, 0) / std::max(smallest, 1) + 1));
    for (;;)
    {
        const LegendSizes sizes = measure(smallest, measured);
        const bool cut = sizes.widest > box.cx;
        const int widest = cut ? cutWidth : sizes.widest;
        const std::int64_t columns = widest > 0 ? std::max<std::int64_t>(box.cx / widest, 1) : 1;
        const std::int64_t rows = sizes.tallest > 0 ? std::max<LONG>(box.cy, 0) / sizes.tallest : count;
        const std::int64_t room = std::min<std::int64_t>(columns * rows, count);
        if (room < measured || measured == count)
        {
            const int shown = room >= count ? count : static_cast<int>(std::max<std::int64_t>(room - 1, 0));
            return {smallest, shown, cut ? std::max(cutWidth, 0) : 0};
        }
        measured = static_cast<int>(std::min<std::int64_t>(room + 1, count));
    }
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

int TextIndent(const CRect& symbol, bool lineSample)
{
    // A square is about half as wide as the room that it stands in.
    constexpr int kTextGap = 4;
    return (lineSample ? symbol.Width() : 2 * symbol.Width()) + kTextGap;
}
