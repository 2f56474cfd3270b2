#pragma once

#include "core/model/PatternProperty.h"

#include <optional>

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

/// What a pen draws like.
struct Stroke
{
    COLORREF color = kBlack;
    int width = 1;
    int style = PS_SOLID;
    bool geometric = false; ///< Geometric pens keep their dashes at any width; the others only at one pixel.

    bool operator==(const Stroke&) const = default;
};

/// A solid line one pixel wide: every kind of pen paints it alike.
inline bool IsPlainPixelLine(const Stroke& stroke)
{
    return stroke.style == PS_SOLID && stroke.width == 1;
}

/// The colour that fills an area of this pattern.
std::optional<COLORREF> FillColor(const tagPATTERNPROPERTY& pattern, COLORREF automatic);

/// The geometric pen round an area of this pattern, or along an axis or a gridline.
std::optional<Stroke> BorderStroke(const tagPATTERNPROPERTY& pattern, COLORREF automatic);

/// The geometric pen along a line series of this pattern.
std::optional<Stroke> LineStroke(const tagPATTERNPROPERTY& pattern, COLORREF automatic);
