#pragma once

#include "classlib/base/CSize.h"
#include "classlib/gdi/CDC.h"
#include "classlib/gdi/CFont.h"
#include "elements/paint/CToolCache.h"
#include "elements/paint/FontKey.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Measures texts as the screen shows them, so that a chart has one layout on every device. It remembers a chart's
/// few texts from one draw to the next.
class CTextMeter
{
public:
    CTextMeter() = default;
    ~CTextMeter();

    CSize Measure(const LOGFONTW& font, std::wstring_view text);
    /// How many of the text's first characters fit a width, as Measure measures them.
    int CountFitting(const LOGFONTW& font, std::wstring_view text, int width);

    /// Gives back the GDI objects that measuring took.
    void Release();

private:
    using Extents = std::map<std::wstring, CSize, std::less<>>;

    Extents& ExtentsIn(const FontKey& font);
    CSize MeasureOnScreen(const FontKey& font, std::wstring_view text);
    void SelectOnScreen(const FontKey& font);

    std::vector<std::pair<FontKey, Extents>> m_known;
    CToolCache<FontKey, CFont> m_fonts;
    CDC m_screen;
};
