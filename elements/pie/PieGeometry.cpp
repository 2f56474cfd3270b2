#include "elements/pie/PieGeometry.h"

#include "core/model/Numeric.h"

namespace
{

constexpr double kQuarterTurn = 1.570796327;

/// How close a click must come to an arc without length.
constexpr double kAngleTolerance = 0.03;

/// Up to this share a slice is only a line.
constexpr double kLineShare = 0.00001;

/// When a share below the one has a nearly full sweep, or one above the other hardly any, its arc ends have swapped.
constexpr double kSmallShare = 0.25;
constexpr double kLargeShare = 0.75;

/// The cosine of the angle, 20 degrees, within which a chord's middle is trusted to show the bisector.
constexpr double kChordAgreement = 0.94;

/// Slices keep this fraction of the chart's height from its edges.
constexpr int kEdgeInsetDivisor = 50;

CPoint Along(CPoint from, double dx, double dy, double distance)
{
    const double length = std::hypot(dx, dy);
    return {Truncate(from.x + dx / length * distance), Truncate(from.y + dy / length * distance)};
}

/// How far a square reaches over the limit's edges that lie ahead of it.
CSize Overshoot(const CRect& square, const CRect& limit, CSize direction)
{
    const auto ahead = [](int heading, int overLow, int overHigh) {
        return heading < 0 ? std::min(overLow, 0) : heading > 0 ? std::max(overHigh, 0) : 0;
    };
    return {ahead(direction.cx, square.left - limit.left, square.right - limit.right),
            ahead(direction.cy, square.top - limit.top, square.bottom - limit.bottom)};
}

/// The way along a direction that covers the vertical part of an overshoot or, without one, the horizontal part.
CSize PullBack(CSize overshoot, CSize direction)
{
    if (overshoot.cy != 0)
        return {Truncate(static_cast<double>(overshoot.cy) * direction.cx / direction.cy), overshoot.cy};
    if (overshoot.cx != 0)
        return {overshoot.cx, Truncate(static_cast<double>(overshoot.cx) * direction.cy / direction.cx)};
    return {};
}

} // namespace

double Length(CSize vector)
{
    return std::sqrt(Dot(vector, vector));
}

double Dot(CSize a, CSize b)
{
    return static_cast<double>(a.cx) * b.cx + static_cast<double>(a.cy) * b.cy;
}

CSize ScaleVector(CSize vector, double length)
{
    if (vector == CSize())
        return {};
    return {Truncate(vector.cx * length / Length(vector)), Truncate(vector.cy * length / Length(vector))};
}

CSize ProjectOnRay(CSize vector, CSize ray)
{
    if (ray == CSize())
        return {};
    const double along = Dot(vector, ray);
    return {Truncate(ray.cx * along / Dot(ray, ray)), Truncate(ray.cy * along / Dot(ray, ray))};
}

CSize FromPolar(double angle, double length)
{
    return {Truncate(std::cos(angle) * length), Truncate(std::sin(angle) * length)};
}

double AngleOf(CPoint point, CPoint centre)
{
    const CSize way = point - centre;
    const double upright = way.cy > 0 ? kQuarterTurn : -kQuarterTurn;
    const double angle = way.cx == 0 ? upright : std::atan(static_cast<double>(way.cy) / way.cx);
    if (way.cx < 0)
        return angle + kHalfTurn;
    return way.cy < 0 ? angle + kFullTurn : angle;
}

bool IsAngleBetween(double start, double end, double angle)
{
    if (start == end)
        return std::abs(end - angle) < kAngleTolerance;
    return start < end ? start < angle && angle < end : angle > start || angle < end;
}

SliceShape ShapeOf(const tagPieItem& slice)
{
    const double sweep = GetSweepAngle(slice);
    if (slice.dShare <= kLineShare || (slice.dShare < kSmallShare && (sweep == 0 || sweep > kHalfTurn + kQuarterTurn)))
        return SliceShape::Line;
    return slice.dShare > kLargeShare && sweep < kQuarterTurn ? SliceShape::Disc : SliceShape::Wedge;
}

double GetSweepAngle(const tagPieItem& slice)
{
    const double start = AngleOf(slice.ptStart, slice.ptCenter);
    const double end = AngleOf(slice.ptEnd, slice.ptCenter);
    return end >= start ? end - start : end + kFullTurn - start;
}

double GetBisectorAngle(const tagPieItem& slice)
{
    const double start = AngleOf(slice.ptStart, slice.ptCenter);
    const double end = AngleOf(slice.ptEnd, slice.ptCenter);
    if (ShapeOf(slice) == SliceShape::Line && GetSweepAngle(slice) > kHalfTurn)
        return start;
    if (end >= start)
        return (start + end) / 2;
    return end < kFullTurn - start ? kFullTurn - (kFullTurn - start - end) / 2 : (start + end - kFullTurn) / 2;
}

CRect GetSliceRect(const tagPieItem& slice, double radius)
{
    const int reach = Truncate(radius);
    const int side = Truncate(2 * radius);
    return {slice.ptCenter - CSize(reach, reach), CSize(side, side)};
}

CPoint SliceLabelPoint(const tagPieItem& slice, CPoint pieCentre, double radius)
{
    const CPoint sum = slice.ptStart + slice.ptEnd; // halved by a shift, which rounds down on both sides of zero
    const CSize toChord = CPoint(sum.x >> 1, sum.y >> 1) - pieCentre;
    const CSize outward = GetSweepAngle(slice) < kHalfTurn ? toChord : -toChord;
    const double distance = Length(slice.ptCenter - pieCentre) + radius;

    // The chord's middle gives the direction, except for about half a pie, where it lies too close to the centre.
    const double bisector = GetBisectorAngle(slice);
    if (outward.cx * std::cos(bisector) + outward.cy * std::sin(bisector) > kChordAgreement * Length(outward))
        return Along(pieCentre, outward.cx, outward.cy, distance);
    return pieCentre + CSize(RoundAway(std::cos(bisector) * distance), RoundAway(std::sin(bisector) * distance));
}

bool SliceContains(const tagPieItem& slice, double radius, CPoint point)
{
    if (Length(point - slice.ptCenter) >= radius)
        return false;

    const SliceShape shape = ShapeOf(slice);
    const double start = AngleOf(slice.ptStart, slice.ptCenter);
    const bool reversed = shape == SliceShape::Line && GetSweepAngle(slice) > kHalfTurn;
    const double end = reversed ? start : AngleOf(slice.ptEnd, slice.ptCenter);
    return shape == SliceShape::Disc || IsAngleBetween(start, end, AngleOf(point, slice.ptCenter));
}

tagPieItem Moved(tagPieItem slice, CSize by)
{
    slice.ptCenter += by;
    slice.ptStart += by;
    slice.ptEnd += by;
    return slice;
}

tagPieItem Nudged(tagPieItem slice, double endFraction)
{
    if (slice.dShare >= kMinimumShare)
        return slice;

    // Clockwise is another way in each quarter of the circle.
    CPoint& start = slice.ptStart;
    CPoint& end = slice.ptEnd;
    if (endFraction < 0.25)
    {
        end = start + CSize(1, 1);
    }
    else if (endFraction < 0.5)
    {
        start.x = end.x + 1;
        end.y = start.y + 1;
    }
    else if (endFraction < 0.75)
    {
        start = end + CSize(1, 1);
    }
    else
    {
        end.x = start.x + 1;
        start.y = end.y + 1;
    }
    return slice;
}

std::optional<double> AngleToMouse(const tagPieItem& slice, CPoint mouse)
{
    const CSize toEnd = slice.ptEnd - slice.ptCenter;
    const CSize toMouse = mouse - slice.ptCenter;
    const double lengths = Length(toEnd) * Length(toMouse);
    if (lengths == 0)
        return std::nullopt;

    const double angle = std::acos(std::clamp(Dot(toEnd, toMouse) / lengths, -1.0, 1.0));
    const CSize clockwise(-toEnd.cy, toEnd.cx);
    return Dot(toMouse, clockwise) > 0 ? -angle : angle;
}

CPoint TurnedArcEnd(const tagPieItem& slice, double angle)
{
    const CSize toEnd = slice.ptEnd - slice.ptCenter;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return slice.ptCenter +
           CSize(Truncate(cosine * toEnd.cx + sine * toEnd.cy), Truncate(cosine * toEnd.cy - sine * toEnd.cx));
}

CSize KeepInPlot(const CRect& square, const CRect& chart, CSize direction, CSize offset)
{
    CRect limit = chart;
    limit.DeflateRect(chart.Height() / kEdgeInsetDivisor, chart.Height() / kEdgeInsetDivisor);

    CSize back = PullBack(Overshoot(square, limit, direction), direction);
    back += PullBack(Overshoot(square - CPoint(back), limit, direction), direction); // in a corner, the other edge
    return back != CSize() && Dot(offset - back, direction) < 0 ? offset : back;
}
