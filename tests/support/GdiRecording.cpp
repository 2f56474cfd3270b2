#include "tests/support/GdiRecording.h"

#include <stdexcept>

namespace
{
template <class Point>
std::vector<CPoint> Corners(const Point* points, DWORD count)
{
    std::vector<CPoint> corners;
    corners.reserve(count);
    for (DWORD index = 0; index < count; ++index)
        corners.emplace_back(points[index].x, points[index].y);
    return corners;
}

int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM calls) noexcept
{
    auto& [polygons, texts] = *reinterpret_cast<GdiRecording::Calls*>(calls);
    switch (record->iType)
    {
    case EMR_POLYGON: {
        const auto& polygon = *reinterpret_cast<const EMRPOLYGON*>(record);
        polygons.push_back(Corners(polygon.aptl, polygon.cptl));
        break;
    }
    case EMR_POLYGON16: {
        const auto& polygon = *reinterpret_cast<const EMRPOLYGON16*>(record);
        polygons.push_back(Corners(polygon.apts, polygon.cpts));
        break;
    }
    case EMR_EXTTEXTOUTW: {
        const auto& text = *reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* characters =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text.emrtext.offString);
        texts.emplace_back(characters, text.emrtext.nChars);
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
    if (m_dc.GetSafeHdc())
        DeleteEnhMetaFile(CloseEnhMetaFile(m_dc.Detach()));
    if (m_metafile)
        DeleteEnhMetaFile(m_metafile);
}

GdiRecording::Calls GdiRecording::Finish()
{
    Calls calls;
    if (!m_metafile)
        m_metafile = CloseEnhMetaFile(m_dc.Detach());
    EnumEnhMetaFile(nullptr, m_metafile, Collect, &calls, nullptr);
    return calls;
}
