/*
 * Reads back the texts of a drawing from an enhanced metafile in memory, and finds the characters
 * that a font cannot show. The recorder's constructor opens the metafile, the drawing goes to its
 * context, and Texts closes it and plays the records through Collect, which follows the fonts as
 * they are created, selected and deleted. MissingGlyphs needs no recording: it compares pictures
 * of single characters on a canvas.
 */
#include "tests/support/DrawnTexts.h"

#include "classlib/gdi/CSelectGuard.h"
#include "tests/support/Canvas.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <stdexcept>

namespace
{
/// The stock objects of a metafile have this bit set in their handle numbers.
constexpr DWORD kStockObject = 0x80000000;
/// Which glyphs a font has does not depend on its size, so large fonts are looked at small.
constexpr LONG kLargestCheckedHeight = 48;

struct Recording
{
    std::map<DWORD, LOGFONTW> fonts; ///< By handle number, as the metafile's records name them.
    LOGFONTW selected{};
    std::vector<DrawnText> texts;
};

// The index may carry the stock bit, which is masked off: 0x8000000D asks for object 13,
// SYSTEM_FONT.
LOGFONTW StockFont(DWORD index)
{
    LOGFONTW font{};
    GetObjectW(GetStockObject(static_cast<int>(index & ~kStockObject)), sizeof font, &font);
    return font;
}

int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM recording)
{
    Recording& r = *reinterpret_cast<Recording*>(recording);
    switch (record->iType)
    {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const auto& created = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        r.fonts[created.ihFont] = created.elfw.elfLogFont;
        break;
    }
    case EMR_SELECTOBJECT: {
        const DWORD handle = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
        if ((handle & kStockObject) != 0)
        {
            const int index = static_cast<int>(handle & ~kStockObject);
            // Stock pens and brushes come in the same record, so only the numbers of fonts, 10 to
            // 17, count. Number 15 lies among them but is the palette.
            if (index >= OEM_FIXED_FONT && index <= DEFAULT_GUI_FONT && index != DEFAULT_PALETTE)
                r.selected = StockFont(handle);
        }
        else if (const auto font = r.fonts.find(handle); font != r.fonts.end())
            r.selected = font->second;
        break;
    }
    case EMR_DELETEOBJECT:
        // A later object may get the same number, so it must be forgotten here. The selected font
        // is a copy and stays as it is.
        r.fonts.erase(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
        break;
    case EMR_EXTTEXTOUTW: {
        const auto& output = *reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // The offset counts bytes from the start of the record, so the cast to BYTE must come
        // before the sum.
        const auto* text =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + output.emrtext.offString);
        r.texts.push_back({r.selected, std::wstring(text, output.emrtext.nChars)});
        break;
    }
    default:
        break;
    }
    return TRUE;
}

/// How one character, or with ETO_GLYPH_INDEX one glyph, looks in the font selected into a canvas.
std::vector<COLORREF> Look(Canvas& canvas, wchar_t character, UINT options)
{
    canvas.Clear();
    ExtTextOutW(canvas.Dc(), 2, 2, options, nullptr, &character, 1, nullptr);
    return canvas.Pixels();
}
} // namespace

TextRecorder::TextRecorder()
{
    if (!m_dc.Attach(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr)))
        throw std::runtime_error("no metafile");
}

TextRecorder::~TextRecorder()
{
    if (const HDC dc = m_dc.Detach())
        DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

std::vector<DrawnText> TextRecorder::Texts()
{
    const HENHMETAFILE metafile = CloseEnhMetaFile(m_dc.Detach());
    Recording recording;
    // A context starts with the system font and no record says so; texts drawn before the first
    // selection need this.
    recording.selected = StockFont(kStockObject | SYSTEM_FONT);
    EnumEnhMetaFile(nullptr, metafile, Collect, &recording, nullptr);
    DeleteEnhMetaFile(metafile);
    return std::move(recording.texts);
}

std::wstring MissingGlyphs(const LOGFONTW& font, std::wstring_view text)
{
    LOGFONTW looked = font;
    looked.lfEscapement = looked.lfOrientation = 0;
    // The sign of the height is kept: -200 becomes -48, while 12 stays 12.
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
        // Both pictures start at the same point of a cleared canvas, so equal pixels mean that the
        // character came out as glyph 0, the font's box.
        if (Look(canvas, character, 0) == box)
            missing += character;
    }
    return missing;
}
