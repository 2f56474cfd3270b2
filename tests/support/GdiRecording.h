#pragma once

#include "classlib/base/CRect.h"
#include "classlib/gdi/CDC.h"

#include <map>
#include <string>
#include <vector>

/// The corners of a polygon that a drawing handed over, and whether a brush filled it.
struct DrawnPolygon
{
    std::vector<CPoint> corners;
    bool filled = true;
};

/// A text that a drawing handed over, and the font that was selected for it.
struct DrawnText
{
    LOGFONTW font{};
    std::wstring text;
};

/// A device context that keeps the GDI calls made on it, for tests that look at what is handed over rather than at
/// the pixels that come of it. It draws on a screen-sized page.
class GdiRecording
{
public:
    /// What was handed over: each polygon, and each text with its font, in the order of the calls; and how many
    /// calls of each kind were made, by their EMR_ record types.
    struct Calls
    {
        std::vector<DrawnPolygon> polygons;
        std::vector<DrawnText> texts;
        std::map<DWORD, int> counts;

        int Count(DWORD type) const { return counts.contains(type) ? counts.at(type) : 0; }
    };

    GdiRecording();
    ~GdiRecording();
    GdiRecording(const GdiRecording&) = delete;
    GdiRecording& operator=(const GdiRecording&) = delete;

    CDC& Dc() { return m_dc; }
    /// Ends the recording.
    Calls Finish();

private:
    CDC m_dc;
    HENHMETAFILE m_metafile = nullptr;
};
