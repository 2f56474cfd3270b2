#include "elements/pie/PieLayout.h"

#include "core/model/Numeric.h"
#include "elements/pie/PieGeometry.h"

namespace
{

/// The direction of 12 o'clock, where the first slice begins.
constexpr double kTwelveOClock = 4.712388981;

/// Shares that differ by no more than this differ only by rounding.
constexpr double kShareTolerance = 1e-9;

/// What truncation and rescaling may have added to a pie's reach, or taken from it, in pixels.
constexpr int kReachTolerance = 3;

/// A power of two, which changes no share, small enough that no sum of scaled values overflows.
constexpr double kOverflowScale = 0x1p-32;

/// The part of the circle that a slice takes, in angles from 12 o'clock.
struct Sweep
{
    double start = 0;
    double end = 0;
};

/// Hands out the arcs of a pie's slices in turn.
class SweepWalk
{
public:
    Sweep Next(double share)
    {
        const double start = m_fraction * kFullTurn;
        m_fraction += std::max(share, kMinimumShare);
        return {start, m_fraction * kFullTurn};
    }

private:
    double m_fraction = 0;
};

double MagnitudeSum(const CArray<double, double>& values, double scale)
{
    double sum = 0;
    for (const double value : values)
        sum += std::abs(FiniteOrZero(value)) * scale;
    return sum;
}

/// Gives a slice its arc, so far out from the pie's centre along its bisector.
void BuildSlice(tagPieItem& slice, CPoint pieCentre, double distance, Sweep arc, int radius)
{
    const double start = arc.start + kTwelveOClock;
    const double end = arc.end + kTwelveOClock;
    slice.ptCenter = pieCentre + FromPolar((start + end) / 2, distance);
    slice.ptStart = slice.ptCenter + FromPolar(start, radius);
    slice.ptEnd = slice.ptCenter + FromPolar(end, radius);
}

} // namespace

std::vector<double> SharesOf(const CArray<double, double>& values)
{
    const double scale = std::isfinite(MagnitudeSum(values, 1)) ? 1 : kOverflowScale;
    const double total = MagnitudeSum(values, scale);
    std::vector<double> shares;
    shares.reserve(values.GetSize());
    for (const double value : values)
        shares.push_back(total == 0 ? 0 : std::abs(FiniteOrZero(value)) * scale / total);
    return shares;
}

bool ShowsShares(const PieItems& slices, Shares shares)
{
    return std::ranges::equal(slices, shares, [](const tagPieItem& slice, double share) {
        return std::abs(slice.dShare - share) <= kShareTolerance;
    });
}

bool IsBlank(const PieItems& slices)
{
    return std::ranges::all_of(slices, [](const tagPieItem& slice) { return slice.dShare == 0; });
}

double GetRadius(const PieItems& slices)
{
    return slices.IsEmpty() ? 0 : Length(slices[0].ptStart - slices[0].ptCenter);
}

int ExplodeDistance(const PieItems& slices, CPoint pieCentre)
{
    return slices.IsEmpty() ? 0 : Truncate(Length(slices[0].ptCenter - pieCentre));
}

bool FillsSquare(const PieItems& slices, const CRect& square)
{
    const int reach = Truncate(GetRadius(slices)) + ExplodeDistance(slices, square.CenterPoint());
    return std::abs(reach - square.Width() / 2) <= kReachTolerance;
}

std::vector<tagPieItem> DrawnSlices(const PieItems& slices)
{
    std::vector<tagPieItem> drawn;
    drawn.reserve(slices.GetSize());
    double endFraction = 0;
    for (const tagPieItem& slice : slices)
        drawn.push_back(Nudged(slice, endFraction += slice.dShare));
    return drawn;
}

PieItems ClosedPie(Shares shares, const CRect& square)
{
    const CPoint centre = square.CenterPoint();
    const int radius = square.Width() / 2;
    PieItems slices;
    SweepWalk walk;
    CPoint start(centre.x, square.top);
    double endFraction = 0;
    for (const double share : shares)
    {
        const double angle = walk.Next(share).end;
        const CPoint end = centre + CSize(Truncate(std::sin(angle) * radius), -Truncate(std::cos(angle) * radius));
        slices.Add(Nudged({.ptCenter = centre, .ptStart = start, .ptEnd = end, .dShare = share}, endFraction += share));
        start = end;
    }
    return slices;
}

PieItems ExplodedPie(Shares shares, const CRect& square, int distance)
{
    PieItems slices;
    SweepWalk walk;
    for (const double share : shares)
    {
        const Sweep arc = walk.Next(share);
        const double wholePixelDistance = Length(FromPolar(arc.end + kTwelveOClock, distance));
        tagPieItem slice{.dShare = share};
        BuildSlice(slice, square.CenterPoint(), wholePixelDistance, arc, square.Width() / 2 - distance);
        slices.Add(slice);
    }
    return slices;
}

void Reshare(PieItems& slices, Shares shares, CPoint pieCentre)
{
    const int radius = Truncate(GetRadius(slices));
    SweepWalk walk;
    for (int index = 0; index < slices.GetSize(); ++index)
    {
        tagPieItem& slice = slices[index];
        slice.dShare = shares[index];
        BuildSlice(slice, pieCentre, Length(slice.ptCenter - pieCentre), walk.Next(slice.dShare), radius);
    }
}

void ExplodePie(PieItems& slices, CPoint pieCentre, int distance, int shrink)
{
    for (tagPieItem& slice : slices)
    {
        const int way = distance - Truncate(Length(slice.ptCenter - pieCentre));
        slice = Moved(slice, FromPolar(GetBisectorAngle(slice), way));
        slice.ptStart -= ScaleVector(slice.ptStart - slice.ptCenter, shrink);
        slice.ptEnd -= ScaleVector(slice.ptEnd - slice.ptCenter, shrink);
    }
}
