#pragma once

#include "classlib/gdi/CGdiObject.h"

/// Owns a font.
class CFont : public CGdiObject
{
public:
    CFont() = default;
    explicit CFont(const LOGFONTW& font) { CreateFontIndirect(&font); }

    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    bool CreateFontIndirect(const LOGFONTW* font) { return Attach(::CreateFontIndirectW(font)); }
};
