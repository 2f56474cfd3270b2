#pragma once

#include "classlib/base/CSize.h"
#include "classlib/base/CStringArray.h"
#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CFont.h"
#include "elements/paint/CToolCache.h"
#include "elements/paint/FontKey.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Measures texts as the screen shows them, so that a chart has one layout on every device. It remembers a chart's
/// few texts from one draw to the next, and the largest of its long lists of them.
class CTextMeter
{
public:
    CTextMeter() = default;
    ~CTextMeter();

    CSize Measure(const LOGFONTW& font, std::wstring_view text);
    /// How many of the text's first characters fit a width, as Measure measures them.
    int CountFitting(const LOGFONTW& font, std::wstring_view text, int width);
    /// The widest and the tallest extent among the texts.
    CSize MeasureLargest(const LOGFONTW& font, const CStringArray& texts);

    /// Gives back the GDI objects that measuring took.
    void Release();
    /// Releases, and forgets the texts that were not measured since the last draw ended.
    void EndDraw();

private:
    struct Extent
    {
        CSize size;
        bool used = true; ///< Since the last draw ended.
    };
    /// Looks texts up by their views, without making strings of them.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
    };
    struct Known
    {
        std::unordered_map<std::wstring, Extent, TextHash, std::equal_to<>> extents;
        /// The largest extent of the last list measured, and what tells that list apart.
        std::optional<std::pair<std::uint64_t, CSize>> largest;
    };

    Known& KnownIn(const FontKey& font);
    CSize MeasureOnScreen(const FontKey& font, std::wstring_view text);
    void SelectOnScreen(const FontKey& font);

    std::vector<std::pair<FontKey, Known>> m_known;
    std::size_t m_last = 0; ///< Where the font of the last text is known.
    CToolCache<FontKey, CFont> m_fonts;
    CDC m_screen;
};
