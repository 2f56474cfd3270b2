#pragma once

#include "classlib/window/CWnd.h"

/// A label.
class CLASSLIB_API CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

    bool Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"Static", text, style, rect, parent, id);
    }
};
