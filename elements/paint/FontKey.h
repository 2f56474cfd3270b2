#pragma once

#include "core/model/FontProperty.h"

/// A font description that can be looked up.
struct FontKey
{
    LOGFONTW font;

    bool operator==(const FontKey& other) const { return SameFont(font, other.font); }
};
