#pragma once

#include <windows.h>

#include <array>

inline constexpr int kPaletteHues = 8;
inline constexpr int kPaletteShades = 6;
inline constexpr int kPaletteSize = kPaletteHues * kPaletteShades;

/// Each hue from light to dark.
inline constexpr std::array<COLORREF, kPaletteSize> DefaultPalette = {
    0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080, 0x000040, // red
    0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040, // yellow
    0xFFFFC0, 0xFFFF80, 0xFFFF00, 0xC0C000, 0x808000, 0x404000, // cyan
    0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080, 0x400040, // magenta
    0xC0E0FF, 0x80E0FF, 0x00C0FF, 0x0080FF, 0x004080, 0x404080, // orange
    0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0x008000, 0x004000, // green
    0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000, 0x400000, // blue
    0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0x000000, // grey
};

/// The palette entry of a series or slice: through the hues first, then a shade darker, wrapping at the palette's end.
/// The first kPaletteSize indices take every entry once.
constexpr int AutomaticEntry(int index)
{
    const auto n = static_cast<unsigned>(index);
    return static_cast<int>((n % kPaletteHues * kPaletteShades + n / kPaletteHues + 1) % kPaletteSize);
}

constexpr COLORREF AutomaticColor(int index)
{
    return DefaultPalette[AutomaticEntry(index)];
}
