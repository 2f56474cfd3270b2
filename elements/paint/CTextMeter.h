#pragma once

#include "classlib/base/CSize.h"
#include "classlib/base/CStringArray.h"
#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CFont.h"
#include "elements/paint/CToolCache.h"
#include "elements/paint/FontKey.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    /// A text that its font's extents had no room for, as last measured on the screen.
    struct Recent
    {
        std::size_t font = 0; ///< Where its font is known.
        std::wstring text;
        CSize size;
    };

    Known& KnownIn(const FontKey& font);
    CSize MeasureOnScreen(const FontKey& font, std::wstring_view text);
    void SelectOnScreen(const FontKey& font);

    std::vector<std::pair<FontKey, Known>> m_known;
    std::size_t m_last = 0; ///< Where the font of the last text is known.
    /// A label is measured where it is placed, fitted and drawn, one after another, and a chart may have thousands.
    std::unique_ptr<Recent> m_recent;
    CToolCache<FontKey, CFont> m_fonts;
    CDC m_screen;
};
