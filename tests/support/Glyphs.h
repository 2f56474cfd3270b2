#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// The characters of a text that would show as boxes: those for which neither the font nor a font linked to it has a
/// glyph. White space and control characters draw nothing, and are never missing.
std::wstring MissingGlyphs(const LOGFONTW& font, std::wstring_view text);
