/*
 * Turns a pattern record into a fill colour or a pen. ModeColor decides on the colour, and where
 * it gives none there is no pen either; borders and lines share mode, width and style and differ
 * only in their custom colour.
 */
#include "elements/paint/Stroke.h"

namespace
{

std::optional<Stroke> PatternStroke(const tagPATTERNPROPERTY& pattern, COLORREF custom, COLORREF automatic)
{
    const std::optional<COLORREF> color = ModeColor(pattern.nLineMode, custom, automatic);
    if (!color)
        return std::nullopt;
    return Stroke{*color, pattern.nLineWidth, pattern.nLineStyle, true};
}

} // namespace

std::optional<COLORREF> FillColor(const tagPATTERNPROPERTY& pattern, COLORREF automatic)
{
    return ModeColor(pattern.nFillMode, pattern.crFill, automatic);
}

std::optional<Stroke> BorderStroke(const tagPATTERNPROPERTY& pattern, COLORREF automatic)
{
    return PatternStroke(pattern, pattern.crBorder, automatic);
}

std::optional<Stroke> LineStroke(const tagPATTERNPROPERTY& pattern, COLORREF automatic)
{
    return PatternStroke(pattern, pattern.crLine, automatic);
}
