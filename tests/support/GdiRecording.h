#pragma once

#include "classlib/base/CRect.h"
#include "classlib/gdi/CDC.h"

#include <string>
#include <vector>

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
    /// What was handed over: the corners of each polygon, and each text with its font, in the order of the calls.
    struct Calls
    {
        std::vector<std::vector<CPoint>> polygons;
        std::vector<DrawnText> texts;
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
