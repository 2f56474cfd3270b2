#pragma once

#include "classlib/gdi/CDC.h"

#include <string>
#include <string_view>
#include <vector>

/// A text that a drawing wrote, and the font that was selected for it.
struct DrawnText
{
    LOGFONTW font{};
    std::wstring text;
};

/// A context that records what is drawn on it instead of painting, so that a test can read every text of a drawing.
class TextRecorder
{
public:
    TextRecorder();
    ~TextRecorder();
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    CDC& Dc() { return m_dc; }
    /// Ends the recording: the texts in the order in which they were drawn.
    std::vector<DrawnText> Texts();

private:
    CDC m_dc;
};

/// The characters of a text that would show as boxes: those for which neither the font nor a font linked to it has a
/// glyph. White space and control characters draw nothing, and are never missing.
std::wstring MissingGlyphs(const LOGFONTW& font, std::wstring_view text);
