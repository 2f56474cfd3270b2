#pragma once

#include <windows.h>

#include <optional>

inline constexpr int MODE_AUTOMATIC = 0; ///< The element chooses the colour.
inline constexpr int MODE_CUSTOM = 1;    ///< The record's colour is used.
inline constexpr int MODE_NONE = -1;     ///< Nothing is drawn.

// Marker types. Any other number draws as a square.
inline constexpr int MARKER_SQUARE = 0;
inline constexpr int MARKER_TRIANGLE = 1;
inline constexpr int MARKER_DIAMOND = 2;
inline constexpr int MARKER_CIRCLE = 3;
inline constexpr int MARKER_SHORT_HLINE = 4;
inline constexpr int MARKER_LONG_HLINE = 5;
inline constexpr int MARKER_SHORT_VLINE = 6;
inline constexpr int MARKER_LONG_VLINE = 7;
inline constexpr int MARKER_HOLLOW_SQUARE = 8;
inline constexpr int MARKER_HOLLOW_TRIANGLE = 9;
inline constexpr int MARKER_HOLLOW_DIAMOND = 10;
inline constexpr int MARKER_HOLLOW_CIRCLE = 11;

/// How an area is filled and framed, or how a line and its markers are drawn.
struct tagPATTERNPROPERTY
{
    int nFillMode = MODE_AUTOMATIC;
    int nLineMode = MODE_AUTOMATIC; ///< Of an area's border, or of a line.
    int nMarkerMode = MODE_AUTOMATIC;
    int nReserved1 = -1;
    int nReserved2 = -1;
    int nLineWidth = 1;
    int nLineStyle = PS_SOLID;
    int nMarkerType = MARKER_SQUARE;
    COLORREF crFill = RGB(255, 255, 255); ///< Of an area or a marker.
    COLORREF crBorder = RGB(0, 0, 0);     ///< Of an area's or marker's border, an axis line and gridlines.
    COLORREF crLine = RGB(0, 0, 0);       ///< Of a line series.

    bool operator==(const tagPATTERNPROPERTY&) const = default;
};

/// "Automatic, custom or none": the colour that a mode word stands for.
inline std::optional<COLORREF> ModeColor(int mode, COLORREF custom, COLORREF automatic)
{
    switch (mode)
    {
    case MODE_CUSTOM:
        return custom;
    case MODE_AUTOMATIC:
        return automatic;
    default:
        return std::nullopt;
    }
}
