// The arithmetic of a whole pie: from values to slices, and from one arrangement of slices to the next.
#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CRect.h"
#include "core/model/PieItem.h"

#include <span>
#include <vector>

using PieItems = CArray<tagPieItem, tagPieItem>;
using Shares = std::span<const double>;

/// Each value's magnitude over the sum of all; one that is not finite counts as 0. All are 0 when the sum is.
std::vector<double> SharesOf(const CArray<double, double>& values);
/// Whether the slices were laid out for these shares.
bool ShowsShares(const PieItems& slices, Shares shares);
/// Whether the slices were laid out for values that are all 0, and so have no arcs.
bool IsBlank(const PieItems& slices);

/// The radius of all slices, which is that of the first.
double GetRadius(const PieItems& slices);
/// How far the first slice is pulled out, which stands for how far the whole pie is.
int ExplodeDistance(const PieItems& slices, CPoint pieCentre);
/// Whether the pie reaches the edges of its square, and no further.
bool FillsSquare(const PieItems& slices, const CRect& square);
/// The slices as they are drawn: with the arc ends of the tiniest ones parted.
std::vector<tagPieItem> DrawnSlices(const PieItems& slices);

/// A closed pie that fills a square, clockwise from 12 o'clock.
PieItems ClosedPie(Shares shares, const CRect& square);
/// A pie whose slices are all pulled out by a distance, and smaller by as much.
PieItems ExplodedPie(Shares shares, const CRect& square, int distance);
/// Gives slices new shares, as many as they are. Each keeps its distance from the centre.
void Reshare(PieItems& slices, Shares shares, CPoint pieCentre);
/// Moves every slice to a distance from the centre, and takes `shrink` off the radius.
void ExplodePie(PieItems& slices, CPoint pieCentre, int distance, int shrink);
