/*
 * Measures texts on a memory context compatible with the screen and keeps the sizes by font, so
 * that repeated layout steps and later draws need not ask GDI again. Measure tries the font's
 * table, then the single recent text, then the screen; MeasureLargest keeps one result per font,
 * told apart by a fingerprint. KnownIn leaves the font's place in m_last, which stands for the
 * font when the recent text is compared. Release drops only GDI objects, while EndDraw also ages
 * the remembered texts.
 */
#include "elements/paint/CTextMeter.h"

#include <algorithm>

namespace
{

// Enough for the texts of an everyday chart. Those of one with more are measured anew at each draw, beyond the first
// so many, which stay known while the chart shows them.
constexpr std::size_t kFontsRemembered = 16;
constexpr std::size_t kTextsRemembered = 256;

/// Tells lists of texts apart without keeping a copy of them (64-bit FNV-1a over their characters and lengths).
std::uint64_t Fingerprint(const CStringArray& texts)
{
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    const auto add = [&](std::uint64_t unit) {
        hash ^= unit;
        hash *= kPrime;
    };
    for (const CString& text : texts)
    {
        // The length goes in first, so that where one text ends counts too: "ab", "c" feeds 2, a,
        // b, 1, c, while "a", "bc" feeds 1, a, 2, b, c.
        add(static_cast<std::uint64_t>(text.GetLength()));
        for (const wchar_t character : text)
            add(character);
    }
    return hash;
}

} // namespace

CTextMeter::~CTextMeter()
{
    Release();
}

CSize CTextMeter::Measure(const LOGFONTW& font, std::wstring_view text)
{
    const FontKey key{font};
    Known& known = KnownIn(key);
    auto& extents = known.extents;
    if (const auto extent = extents.find(text); extent != extents.end())
    {
        // Without this mark, EndDraw would drop a text that is still being shown.
        extent->second.used = true;
        return extent->second.size;
    }
    // KnownIn has just set m_last to this font's place, so comparing places compares fonts.
    if (m_recent && m_recent->font == m_last && m_recent->text == text)
        return m_recent->size;

    const CSize size = MeasureOnScreen(key, text);
    // A full table evicts nothing during a draw; further texts take turns in the one recent slot.
    // Room comes back when EndDraw drops unused texts.
    if (extents.size() < kTextsRemembered)
    {
        extents.emplace(text, Extent{size});
    }
    else
    {
        // Its string keeps its room from one text to the next.
        if (!m_recent)
            m_recent = std::make_unique<Recent>();
        Recent& recent = *m_recent;
        recent.font = m_last;
        recent.text.assign(text);
        recent.size = size;
    }
    return size;
}

CSize CTextMeter::MeasureLargest(const LOGFONTW& font, const CStringArray& texts)
{
    const FontKey key{font};
    Known& known = KnownIn(key);
    const std::uint64_t fingerprint = Fingerprint(texts);
    if (known.largest && known.largest->first == fingerprint)
        return known.largest->second;

    CSize size;
    for (const CString& text : texts)
    {
        // Goes straight to the screen rather than through Measure, so that a long list does not
        // fill the font's table. Width and height are taken separately: 40 x 12 and 30 x 15 give
        // 40 x 15.
        const CSize extent = MeasureOnScreen(key, text);
        size = CSize(std::max(size.cx, extent.cx), std::max(size.cy, extent.cy));
    }
    known.largest.emplace(fingerprint, size);
    return size;
}

void CTextMeter::Release()
{
    // The context goes first, because one of the fonts may still be selected into it. The cache
    // must be cleared along with it: otherwise it would take its last font as still selected and
    // skip selecting it into the next context.
    m_screen.DeleteDC();
    m_fonts.Clear();
}

void CTextMeter::EndDraw()
{
    Release();
    m_recent.reset();
    for (auto& [font, known] : m_known)
    {
        // A text measured in one draw but not in the next is dropped at the end of that next draw.
        // Survivors start unmarked again. The font entries and their largest extents stay.
        std::erase_if(known.extents, [](const auto& entry) { return !entry.second.used; });
        for (auto& [text, extent] : known.extents)
            extent.used = false;
    }
}

// The reference holds only until another font is added or the table is cleared, since either may
// move or destroy the entries.
CTextMeter::Known& CTextMeter::KnownIn(const FontKey& font)
{
    // Texts come in runs of one font.
    if (m_last < m_known.size() && m_known[m_last].first == font)
        return m_known[m_last].second;

    const auto found = std::ranges::find(m_known, font, &std::pair<FontKey, Known>::first);
    if (found != m_known.end())
    {
        m_last = found - m_known.begin();
        return found->second;
    }

    // A seventeenth font empties the whole table. The recent text must go too, because its font is
    // kept as a place in that table, which another font will now take.
    if (m_known.size() == kFontsRemembered)
    {
        m_known.clear();
        m_recent.reset();
    }
    m_last = m_known.size();
    return m_known.emplace_back(font, Known()).second;
}

int CTextMeter::CountFitting(const LOGFONTW& font, std::wstring_view text, int width)
{
    // Uses the same context and font as Measure, so that both agree on widths. A negative width
    // counts as zero, and the count stays 0 if GDI fails.
    SelectOnScreen(FontKey{font});
    int fitting = 0;
    SIZE extent{};
    ::GetTextExtentExPointW(m_screen.GetSafeHdc(), text.data(), static_cast<int>(text.size()), std::max(width, 0),
                            &fitting, nullptr, &extent);
    return fitting;
}

void CTextMeter::SelectOnScreen(const FontKey& font)
{
    // The context is made at first use, and again after a Release.
    if (!m_screen.GetSafeHdc())
        m_screen.CreateCompatibleDC(nullptr);
    m_fonts.Select(m_screen, font, [&](CFont& tool) { tool.CreateFontIndirect(&font.font); });
}

CSize CTextMeter::MeasureOnScreen(const FontKey& font, std::wstring_view text)
{
    SelectOnScreen(font);
    return m_screen.GetTextExtent(text);
}
