#pragma once

#include "classlib/base/CSize.h"
#include "classlib/base/ModuleState.h"
#include "classlib/gdi/CGdiObject.h"

/// Owns a bitmap.
class CBitmap : public CGdiObject
{
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    /// Loads a picture of the current resource module.
    bool LoadBitmap(UINT id)
    {
        const HINSTANCE resources = AfxGetResourceHandle();
        return Attach(resources ? ::LoadBitmapW(resources, MAKEINTRESOURCEW(id)) : nullptr);
    }
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
    {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    bool CreateCompatibleBitmap(HDC dc, int width, int height)
    {
        return Attach(::CreateCompatibleBitmap(dc, width, height));
    }

    bool GetBitmap(BITMAP* bitmap) const { return ::GetObjectW(m_hObject, sizeof *bitmap, bitmap) != 0; }
    CSize GetSize() const
    {
        BITMAP bitmap{};
        GetBitmap(&bitmap);
        return CSize(bitmap.bmWidth, bitmap.bmHeight);
    }
};
