#include "tests/support/Glyphs.h"

#include "classlib/gdi/CSelectGuard.h"
#include "tests/support/Canvas.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace
{
/// Which glyphs a font has does not depend on its size, so large fonts are looked at small.
constexpr LONG kLargestCheckedHeight = 48;

/// How one character, or with ETO_GLYPH_INDEX one glyph, looks in the font selected into a canvas.
std::vector<COLORREF> Look(Canvas& canvas, wchar_t character, UINT options)
{
    canvas.Clear();
    ExtTextOutW(canvas.Dc(), 2, 2, options, nullptr, &character, 1, nullptr);
    return canvas.Pixels();
}
} // namespace

std::wstring MissingGlyphs(const LOGFONTW& font, std::wstring_view text)
{
    LOGFONTW looked = font;
    looked.lfEscapement = looked.lfOrientation = 0;
    looked.lfHeight = std::clamp(looked.lfHeight, -kLargestCheckedHeight, kLargestCheckedHeight);
    const CFont made(looked);
    Canvas canvas(3 * kLargestCheckedHeight, 2 * kLargestCheckedHeight);
    const CSelectGuard selected(canvas.Dc(), made);
    SetBkMode(canvas.Dc(), TRANSPARENT);

    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(canvas.Dc(), text.data(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring missing;
    std::vector<COLORREF> box;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t character = text[i];
        if (glyphs[i] != 0xFFFF || std::iswspace(character) || std::iswcntrl(character))
            continue;
        // Not in the font itself, but it may come from a linked font, as drawing would take it.
        if (box.empty())
            box = Look(canvas, 0, ETO_GLYPH_INDEX);
        if (Look(canvas, character, 0) == box)
            missing += character;
    }
    return missing;
}
