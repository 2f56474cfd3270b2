#pragma once

#include "classlib/gdi/CGdiObject.h"

/// Owns a pen.
class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    bool CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
    /// An extended pen, which can be both wide and dashed.
    bool CreatePen(int style, int width, const LOGBRUSH* brush, int dashCount = 0, const DWORD* dashes = nullptr)
    {
        return Attach(ExtCreatePen(style, width, brush, dashCount, dashes));
    }
};
