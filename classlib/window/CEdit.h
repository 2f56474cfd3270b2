#pragma once

#include "classlib/window/CWnd.h"

/// A text field.
class CLASSLIB_API CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)

    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"Edit", nullptr, style, rect, parent, id);
    }

    /// Selects from start up to end, which is -1 for the end of the text, and scrolls the caret into view.
    void SetSel(int start, int end)
    {
        SendMessage(EM_SETSEL, start, end);
        SendMessage(EM_SCROLLCARET);
    }
};
