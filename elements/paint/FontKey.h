#pragma once

#include <windows.h>

#include <cstdlib>
#include <cstring>

/// A font description that can be looked up.
struct FontKey
{
    LOGFONTW font;

    bool operator==(const FontKey& other) const { return std::memcmp(&font, &other.font, sizeof font) == 0; }
};

/// The room that a line of text needs. Hosts may give heights in either sign.
inline int FontHeight(const LOGFONTW& font)
{
    return std::abs(font.lfHeight);
}
