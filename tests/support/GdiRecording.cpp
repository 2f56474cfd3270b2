/*
 * Records GDI calls in an enhanced metafile in memory and sorts them into polygons, texts and
 * counts. Finish plays the metafile through Collect, which fills a Playback; the records of
 * polygons and texts do not name their brush or font, so Select keeps track of both. The metafile
 * is closed once and kept until destruction, so Finish may be called again with the same result,
 * but nothing can be drawn after the first call.
 */
#include "tests/support/GdiRecording.h"

#include <map>
#include <stdexcept>

namespace
{
/// The stock objects of a metafile have this bit set in their handle numbers.
constexpr DWORD kStockObject = 0x80000000;

// Serves both the 32-bit and the 16-bit polygon records, whose points differ in type but not in
// member names.
template <class Point>
std::vector<CPoint> Corners(const Point* points, DWORD count)
{
    std::vector<CPoint> corners;
    corners.reserve(count);
    for (DWORD index = 0; index < count; ++index)
        corners.emplace_back(points[index].x, points[index].y);
    return corners;
}

LOGFONTW StockFont(int index)
{
    LOGFONTW font{};
    GetObjectW(GetStockObject(index), sizeof font, &font);
    return font;
}

struct Playback
{
    GdiRecording::Calls calls;
    std::map<DWORD, LOGFONTW> fonts; ///< By handle number, as the metafile's records name them.
    LOGFONTW selected = StockFont(SYSTEM_FONT);
    std::map<DWORD, bool> brushes; ///< Whether each fills, by handle number.
    bool filling = true;           ///< The brush in use; a context starts with the stock white one.
};

// A handle found in neither map, such as a pen's, changes nothing.
void Select(Playback& playback, DWORD handle)
{
    if ((handle & kStockObject) != 0)
    {
        const int index = static_cast<int>(handle & ~kStockObject);
        if (index >= OEM_FIXED_FONT && index <= DEFAULT_GUI_FONT && index != DEFAULT_PALETTE)
            playback.selected = StockFont(index);
        // The stock brushes are 0 to 5 with NULL_BRUSH last, so 0 to 4 fill. Pens and fonts have
        // higher numbers and must leave the brush alone.
        if (index <= NULL_BRUSH)
            playback.filling = index != NULL_BRUSH;
    }
    else if (const auto font = playback.fonts.find(handle); font != playback.fonts.end())
        playback.selected = font->second;
    else if (const auto brush = playback.brushes.find(handle); brush != playback.brushes.end())
        playback.filling = brush->second;
}

// An exception, such as from a full memory, ends the program here instead of unwinding through
// GDI.
int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) noexcept
{
    Playback& playback = *reinterpret_cast<Playback*>(data);
    // Counts also the records that no drawing call made, such as the metafile's header and end.
    ++playback.calls.counts[record->iType];
    switch (record->iType)
    {
    case EMR_POLYGON: {
        const auto& polygon = *reinterpret_cast<const EMRPOLYGON*>(record);
        playback.calls.polygons.push_back({Corners(polygon.aptl, polygon.cptl), playback.filling});
        break;
    }
    case EMR_POLYGON16: {
        const auto& polygon = *reinterpret_cast<const EMRPOLYGON16*>(record);
        playback.calls.polygons.push_back({Corners(polygon.apts, polygon.cpts), playback.filling});
        break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
        const auto& created = *reinterpret_cast<const EMRCREATEBRUSHINDIRECT*>(record);
        playback.brushes[created.ihBrush] = created.lb.lbStyle != BS_NULL;
        break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
        const auto& created = *reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        playback.fonts[created.ihFont] = created.elfw.elfLogFont;
        break;
    }
    case EMR_SELECTOBJECT:
        Select(playback, reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject);
        break;
    case EMR_DELETEOBJECT:
        // The record does not say what kind of object goes, so both maps are asked; erasing an
        // absent number does nothing.
        playback.fonts.erase(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
        playback.brushes.erase(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
        break;
    case EMR_EXTTEXTOUTW: {
        const auto& text = *reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* characters =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text.emrtext.offString);
        playback.calls.texts.push_back({playback.selected, std::wstring(characters, text.emrtext.nChars)});
        break;
    }
    default:
        break;
    }
    return TRUE;
}
} // namespace

GdiRecording::GdiRecording()
{
    if (!m_dc.Attach(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr)))
        throw std::runtime_error("no metafile");
}

GdiRecording::~GdiRecording()
{
    // A recording that was never finished must be closed first, as only that gives the handle to
    // delete.
    if (m_dc.GetSafeHdc())
        DeleteEnhMetaFile(CloseEnhMetaFile(m_dc.Detach()));
    if (m_metafile)
        DeleteEnhMetaFile(m_metafile);
}

GdiRecording::Calls GdiRecording::Finish()
{
    if (!m_metafile)
        m_metafile = CloseEnhMetaFile(m_dc.Detach());
    Playback playback;
    EnumEnhMetaFile(nullptr, m_metafile, Collect, &playback, nullptr);
    return std::move(playback.calls);
}
