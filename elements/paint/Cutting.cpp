/*
 * Works out which part of a line, polygon or text comes into an area, and whether a wide pen would
 * paint all of it. Lines are cut by narrowing a range of fractions along them, polygons by one
 * side of the area after another; both are computed in doubles and rounded to pixels only at the
 * end. The cover tests answer no when in doubt, while CharactersInside leans towards keeping
 * characters. The functions share no state, so they can be called in any order.
 */
#include "elements/paint/Cutting.h"

#include "core/model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace
{

// Crossings stay unrounded from one cut to the next; rounding after each side would tilt the edges
// a little more every time.
struct Exact
{
    double x;
    double y;
};

/// One side of an area: what lies on the area's side of it is kept.
struct Edge
{
    bool vertical; ///< A bound on x, else on y.
    double bound;
    bool keepsBelow;

    bool Keeps(Exact point) const
    {
        // A point exactly on the bound is kept, whichever side the edge keeps.
        const double along = vertical ? point.x : point.y;
        return keepsBelow ? along <= bound : along >= bound;
    }

    // Called only when the two ends lie on different sides of the bound, so the divisor is not
    // zero. The bound is copied rather than computed, so the new corner lies exactly on it. From
    // (0, 0) to (10, 20), a bound of x = 5 gives (5, 10).
    Exact Crossing(Exact from, Exact to) const
    {
        if (vertical)
            return {bound, from.y + (bound - from.x) / (to.x - from.x) * (to.y - from.y)};
        return {from.x + (bound - from.y) / (to.y - from.y) * (to.x - from.x), bound};
    }
};

/// One step of cutting a polygon by the sides of a convex area in turn.
std::vector<Exact> CutBy(const Edge& edge, const std::vector<Exact>& corners)
{
    // Walks the sides of the polygon, starting with the closing one from the last corner to the
    // first. A crossing goes in before the corner it leads to, which keeps the order round the
    // shape. Cutting (0, 0), (10, 0), (0, 10) at x <= 5 gives (0, 0), (5, 0), (5, 5), (0, 10). A
    // concave shape that falls into pieces stays one polygon, its pieces joined along the edge.
    std::vector<Exact> kept;
    kept.reserve(corners.size() + 2);
    for (std::size_t index = 0; index < corners.size(); ++index)
    {
        const Exact from = corners[(index + corners.size() - 1) % corners.size()];
        const Exact to = corners[index];
        if (edge.Keeps(from) != edge.Keeps(to))
            kept.push_back(edge.Crossing(from, to));
        if (edge.Keeps(to))
            kept.push_back(to);
    }
    return kept;
}

/// How far GDI's rounding of a wide pen's ends and joins may fall short of the exact shape.
constexpr double kCoverMargin = 2;

/// The corners of an area's pixels. A distance to a line or a point is convex, so what holds at the corners of an
/// area holds for all of its pixels.
std::array<Exact, 4> CornersOf(const CRect& area)
{
    return {{{static_cast<double>(area.left), static_cast<double>(area.top)},
             {static_cast<double>(area.right), static_cast<double>(area.top)},
             {static_cast<double>(area.left), static_cast<double>(area.bottom)},
             {static_cast<double>(area.right), static_cast<double>(area.bottom)}}};
}

// Projects the point onto the line and clamps the result to the segment, so that beyond an end the
// distance is to that end, as round pen ends need. `length` is the squared length; zero means both
// ends coincide, and the distance is then to that one point. From (5, 3) to the segment (0,
// 0)-(10, 0), `along` is 0.5 and the distance 3.
double DistanceToSegment(Exact point, CPoint from, CPoint to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = dx * dx + dy * dy;
    const double along =
        length == 0 ? 0 : std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / length, 0.0, 1.0);
    return std::hypot(point.x - (from.x + along * dx), point.y - (from.y + along * dy));
}

bool IsLowSurrogate(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

// A cheap test that rules out narrow pens before any distance is computed. Width 10 less both
// margins leaves 6: enough for an area of 100 x 6, not for one of 100 x 7. An empty area is never
// covered.
bool MayCover(int width, const CRect& area)
{
    // No strip narrower than an area's smaller side holds the area.
    return !area.IsRectEmpty() && width - 2 * kCoverMargin >= std::min(area.Width(), area.Height());
}

bool LineCovers(CPoint from, CPoint to, int width, const CRect& area)
{
    if (!MayCover(width, area))
        return false;
    // Half the width less the margin: a pen of width 10 counts as reaching 3 pixels from its line,
    // so one along y = 3 covers rows 0 to 6 between its ends.
    const double reach = width / 2.0 - kCoverMargin;
    return std::ranges::all_of(CornersOf(area),
                               [&](Exact corner) { return DistanceToSegment(corner, from, to) <= reach; });
}

bool OutlineCovers(std::span<const CPoint> corners, int width, const CRect& area)
{
    // Each side is tried alone, the closing one included, so an area that only two sides together
    // would cover counts as not covered.
    for (std::size_t index = 0; index < corners.size(); ++index)
    {
        if (LineCovers(corners[index], corners[(index + 1) % corners.size()], width, area))
            return true;
    }
    return false;
}

bool CutLine(CPoint& from, CPoint& to, const CRect& area)
{
    // The part still inside, as fractions of the way from `from` to `to`. Each axis can only
    // narrow it.
    double enter = 0;
    double leave = 1;
    const auto cutAlong = [&](double start, double length, int low, int high) {
        // A line that does not move along this axis is inside its bounds throughout or not at all;
        // this also avoids dividing by zero.
        if (length == 0)
            return low <= start && start <= high;
        const double atLow = (low - start) / length;
        const double atHigh = (high - start) / length;
        // Taking the smaller and larger of the two fractions makes lines running either way work
        // alike. Equal `enter` and `leave` still count, so a line that touches a corner becomes a
        // single point.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    const CPoint start = from;
    const CSize run = to - from;
    if (!cutAlong(start.x, run.cx, area.left, area.right) || !cutAlong(start.y, run.cy, area.top, area.bottom))
        return false;
    // The ends are written only on success; when there is no part inside, the caller's points stay
    // as they were. From (0, 0) to (100, 50) in the area (20, 0, 60, 40), x allows 0.2 to 0.6 and
    // y allows 0 to 0.8, giving (20, 10) and (60, 30).
    from = CPoint(Round(start.x + enter * run.cx), Round(start.y + enter * run.cy));
    to = CPoint(Round(start.x + leave * run.cx), Round(start.y + leave * run.cy));
    return true;
}

std::vector<CPoint> CutPolygon(std::span<const CPoint> corners, const CRect& area)
{
    std::vector<Exact> shape;
    shape.reserve(corners.size());
    for (const CPoint corner : corners)
        shape.push_back({static_cast<double>(corner.x), static_cast<double>(corner.y)});

    const std::array edges{
        Edge{true, static_cast<double>(area.left), false}, Edge{true, static_cast<double>(area.right), true},
        Edge{false, static_cast<double>(area.top), false}, Edge{false, static_cast<double>(area.bottom), true}};
    for (const Edge& edge : edges)
        shape = CutBy(edge, shape);

    std::vector<CPoint> cut;
    cut.reserve(shape.size());
    for (const Exact corner : shape)
        cut.emplace_back(Round(corner.x), Round(corner.y));
    // Fewer than three corners enclose nothing, so callers get either an empty result or something
    // that can be drawn as a polygon.
    return cut.size() < 3 ? std::vector<CPoint>() : cut;
}

namespace
{

/// The box around a stretch of a line of text, from `start` to `end` along it.
struct LineBox
{
    // Starts inside out, so that the first corner sets all four sides.
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;

    LineBox(CPoint origin, int escapement, int height, int start, int end)
    {
        const double angle = escapement / 10.0 * std::numbers::pi / 180.0;
        // Along the baseline, and across it from the top of the cells down; y grows downwards on the screen.
        const Exact along{std::cos(angle), -std::sin(angle)};
        // At an escapement of 900, `along` points up and `across` to the right: a text 50 long and
        // 10 high from (100, 100) fills x from 100 to 110 and y from 50 to 100.
        const Exact across{std::sin(angle), std::cos(angle)};
        for (const int distance : {start, end})
        {
            for (const int depth : {0, height})
            {
                const double x = origin.x + distance * along.x + depth * across.x;
                const double y = origin.y + distance * along.y + depth * across.y;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
};

} // namespace

CharacterRange CharactersInside(const TextLine& line, const CRect& area)
{
    CRect reach = area;
    reach.InflateRect(line.height, line.height);
    const auto comesIn = [&](int start, int end) {
        const LineBox box(line.origin, line.escapement, line.height, start, end);
        return box.left <= reach.right && reach.left <= box.right && box.top <= reach.bottom && reach.top <= box.bottom;
    };

    // Starts inside out as well, which marks that nothing was found. The result is one unbroken
    // run from the first cell that comes in to the last. With cells ending at 10, 20 and 30, a
    // height of 5 and an area from x = 27, the reach starts at 22, so only the third cell counts
    // and the range is 2 to 3.
    CharacterRange range{static_cast<int>(line.ends.size()), 0};
    for (int index = 0; index < std::ssize(line.ends); ++index)
    {
        if (comesIn(index == 0 ? 0 : line.ends[index - 1], line.ends[index]))
        {
            range.first = std::min(range.first, index);
            range.end = index + 1;
        }
    }
    return range.first < range.end ? range : CharacterRange{};
}

bool LineInside(CPoint origin, int escapement, CSize extent, const CRect& area)
{
    // Unlike CharactersInside, this allows no extra height round the area: the box itself must
    // fit, though it may touch the edges.
    const LineBox box(origin, escapement, extent.cy, 0, extent.cx);
    return area.left <= box.left && box.right <= area.right && area.top <= box.top && box.bottom <= area.bottom;
}

bool IsShapedText(std::wstring_view text)
{
    // Combining marks, the scripts from Hebrew to the Mongolian and Khmer ones, and the marks that steer direction.
    constexpr std::array<std::pair<wchar_t, wchar_t>, 9> kShaped{{{0x0300, 0x036F},
                                                                  {0x0483, 0x0489},
                                                                  {0x0590, 0x1DFF},
                                                                  {0x200B, 0x200F},
                                                                  {0x202A, 0x202E},
                                                                  {0x2060, 0x206F},
                                                                  {0x20D0, 0x20FF},
                                                                  {0xFB1D, 0xFE2F},
                                                                  {0xFE70, 0xFEFF}}};
    return std::ranges::any_of(text, [&](wchar_t unit) {
        // The first comparison lets plain Latin text skip the table, and relies on the lowest
        // block coming first in it.
        return unit >= kShaped.front().first && std::ranges::any_of(kShaped, [&](const auto& block) {
                   return block.first <= unit && unit <= block.second;
               });
    });
}

// Moves an end only when it falls between the two halves of a pair. With A, a pair and B as units
// 0 to 3, the range 2 to 3 becomes 1 to 3, and 0 to 2 becomes 0 to 3. The bounds checks keep both
// lookups within the text, since `end` may equal its length.
CharacterRange WholeCharacters(CharacterRange range, std::wstring_view text)
{
    if (range.first > 0 && range.first < std::ssize(text) && IsLowSurrogate(text[range.first]))
        --range.first;
    if (range.end > 0 && range.end < std::ssize(text) && IsLowSurrogate(text[range.end]))
        ++range.end;
    return range;
}
