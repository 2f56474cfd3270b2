// What of a shape or a text can be seen in an area. GDI works through all that it is given, in sight or not: a polygon
// row by row over its whole height, a text glyph by glyph at its full size.
#pragma once

#include "classlib/base/CRect.h"

#include <span>
#include <string_view>
#include <vector>

/// Shortens a line to its part inside an area; false when it has none.
bool CutLine(CPoint& from, CPoint& to, const CRect& area);

/// The part of a polygon inside an area, with new corners on the area's edges; empty when none of it is inside. Inside
/// the area it covers what the polygon covers, under either fill mode.
std::vector<CPoint> CutPolygon(std::span<const CPoint> corners, const CRect& area);

/// Whether a pen of this width may paint every pixel of an area: only one at least as wide as the area's smaller side.
bool MayCover(int width, const CRect& area);

/// Whether a solid line of this width, with round ends as a geometric pen draws it, paints every pixel of an area.
bool LineCovers(CPoint from, CPoint to, int width, const CRect& area);

/// Whether a solid outline of this width, with round joins as a geometric pen draws it, round a closed shape paints
/// every pixel of an area.
bool OutlineCovers(std::span<const CPoint> corners, int width, const CRect& area);

/// A line of text as GDI lays it out: from the top-left corner of its first character cell along its baseline.
struct TextLine
{
    CPoint origin;
    int escapement = 0;        ///< Tenths of a degree, counter-clockwise.
    int height = 0;            ///< Of the cells, across the line.
    std::span<const int> ends; ///< Where each cell ends, along the line from the origin.
};

/// The characters whose cells come into an area, from `first` to before `end`. A cell counts when it comes within a
/// line's height of the area, so that slanted and overhanging strokes are kept.
struct CharacterRange
{
    int first = 0;
    int end = 0;
};
CharacterRange CharactersInside(const TextLine& line, const CRect& area);

/// Whether a whole line of text, of this extent, lies inside an area, so that all of its characters do.
bool LineInside(CPoint origin, int escapement, CSize extent, const CRect& area);

/// Whether the text holds characters that GDI may reorder or join with their neighbours, so that a part of it need not
/// look like the same part of the whole.
bool IsShapedText(std::wstring_view text);

/// Widens a range so that it splits no surrogate pair.
CharacterRange WholeCharacters(CharacterRange range, std::wstring_view text);
