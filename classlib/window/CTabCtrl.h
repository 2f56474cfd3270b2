#pragma once

#include "classlib/window/CWnd.h"

#include <commctrl.h>

/// A row of tabs.
class CLASSLIB_API CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)

    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// Gives the index of the new tab, or -1.
    int InsertItem(int index, LPCWSTR text);
    void DeleteAllItems() { SendMessage(TCM_DELETEALLITEMS); }
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, index)); }
};
