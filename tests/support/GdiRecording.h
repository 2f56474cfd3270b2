#pragma once

#include "classlib/base/CRect.h"
#include "classlib/gdi/CDC.h"

#include <string>
#include <vector>

/// A device context that keeps the GDI calls made on it, for tests that look at what is handed over rather than at
/// the pixels that come of it. It draws on a screen-sized page.
class GdiRecording
{
public:
    /// What was handed over: the corners of each polygon, and the characters of each text.
    struct Calls
    {
        std::vector<std::vector<CPoint>> polygons;
        std::vector<std::wstring> texts;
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
