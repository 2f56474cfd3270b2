// The arithmetic of one slice. Angles are in radians and run clockwise on the screen, from 3 o'clock.
#pragma once

#include "classlib/base/CRect.h"
#include "core/model/PieItem.h"

#include <optional>

/// To ten digits only: saved pies must reopen on the same pixels.
inline constexpr double kHalfTurn = 3.141592654;
inline constexpr double kFullTurn = 6.283185308;

/// A smaller share still gets this much of the circle, so that it can be seen.
inline constexpr double kMinimumShare = 0.00199;

/// Larger than any page. A damaged record may ask for more, and GDI's own arithmetic then overflows.
inline constexpr int kLargestDrawnRadius = 1 << 16;

// Vectors. Results are truncated, and a vector without a direction gives none.

double Length(CSize vector);
double Dot(CSize a, CSize b);
CSize ScaleVector(CSize vector, double length);
CSize ProjectOnRay(CSize vector, CSize ray);
CSize FromPolar(double angle, double length);
/// The direction of a point as seen from a centre, from 0 up to a full turn.
double AngleOf(CPoint point, CPoint centre);
/// Whether an angle lies strictly inside an arc; close to it, when the arc has no length.
bool IsAngleBetween(double start, double end, double angle);

// Slices.

/// Arc ends are whole pixels, so those of a very small or very large share may meet or change places. Taken as they
/// are, they would make a sliver cover the whole pie.
enum class SliceShape
{
    Wedge,
    Line,
    Disc,
};

SliceShape ShapeOf(const tagPieItem& slice);
double GetSweepAngle(const tagPieItem& slice);
double GetBisectorAngle(const tagPieItem& slice);
/// The square round a slice's circle.
CRect GetSliceRect(const tagPieItem& slice, double radius);
/// The middle of a slice's arc.
CPoint SliceLabelPoint(const tagPieItem& slice, CPoint pieCentre, double radius);
bool SliceContains(const tagPieItem& slice, double radius, CPoint point);
tagPieItem Moved(tagPieItem slice, CSize by);
/// Parts the arc ends of a slice below the minimum share by a pixel. endFraction is the share up to its end.
tagPieItem Nudged(tagPieItem slice, double endFraction);
/// The angle, counter-clockwise, from a slice's arc end to a point; nothing when either lies on its centre.
std::optional<double> AngleToMouse(const tagPieItem& slice, CPoint mouse);
/// Where a slice's arc end lies when it is turned counter-clockwise.
CPoint TurnedArcEnd(const tagPieItem& slice, double angle);

/// How far a slice that was pulled out by `offset` in a direction must go back for its square to stay in the chart.
/// It never goes back beyond the pie's centre.
CSize KeepInPlot(const CRect& square, const CRect& chart, CSize direction, CSize offset);
