#include "elements/paint/CTextMeter.h"

#include <algorithm>

namespace
{

// Enough for the texts of an everyday chart. One with more measures them anew at each draw.
constexpr std::size_t kFontsRemembered = 16;
constexpr std::size_t kTextsRemembered = 256;

} // namespace

CTextMeter::~CTextMeter()
{
    Release();
}

CSize CTextMeter::Measure(const LOGFONTW& font, std::wstring_view text)
{
    const FontKey key{font};
    Extents& extents = ExtentsIn(key);
    if (const auto known = extents.find(text); known != extents.end())
        return known->second;

    if (extents.size() == kTextsRemembered)
        extents.clear();
    return extents.emplace(text, MeasureOnScreen(key, text)).first->second;
}

void CTextMeter::Release()
{
    m_screen.DeleteDC();
    m_fonts.Clear();
}

CTextMeter::Extents& CTextMeter::ExtentsIn(const FontKey& font)
{
    const auto found = std::ranges::find(m_known, font, &std::pair<FontKey, Extents>::first);
    if (found != m_known.end())
        return found->second;

    if (m_known.size() == kFontsRemembered)
        m_known.clear();
    return m_known.emplace_back(font, Extents()).second;
}

int CTextMeter::CountFitting(const LOGFONTW& font, std::wstring_view text, int width)
{
    SelectOnScreen(FontKey{font});
    int fitting = 0;
    SIZE extent{};
    ::GetTextExtentExPointW(m_screen.GetSafeHdc(), text.data(), static_cast<int>(text.size()), std::max(width, 0),
                            &fitting, nullptr, &extent);
    return fitting;
}

void CTextMeter::SelectOnScreen(const FontKey& font)
{
    if (!m_screen.GetSafeHdc())
        m_screen.CreateCompatibleDC(nullptr);
    m_fonts.Select(m_screen, font, [&](CFont& tool) { tool.CreateFontIndirect(&font.font); });
}

CSize CTextMeter::MeasureOnScreen(const FontKey& font, std::wstring_view text)
{
    SelectOnScreen(font);
    return m_screen.GetTextExtent(text);
}
