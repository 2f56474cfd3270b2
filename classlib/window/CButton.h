#pragma once

#include "classlib/window/CWnd.h"

/// A push button, check box or radio button.
class CLASSLIB_API CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

    bool Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"Button", text, style, rect, parent, id);
    }

    /// Paints a control that has the owner-draw style.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

    DECLARE_MESSAGE_MAP()
};
