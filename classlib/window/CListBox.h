#pragma once

#include "classlib/window/CWnd.h"

/// A list of texts. An index of -1 means no item.
class CLASSLIB_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)

    int GetCurSel() const { return Ask(LB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(LB_SETCURSEL, index); }
    int AddString(LPCWSTR text) { return Ask(LB_ADDSTRING, 0, text); }
    void ResetContent() { Ask(LB_RESETCONTENT); }
    void SetItemHeight(int index, int height) { SendMessage(LB_SETITEMHEIGHT, index, height); }
    /// Empty for an item that does not exist.
    CString GetText(int index) const;
    void GetText(int index, CString& text) const { text = GetText(index); }

    /// Paints a control that has the owner-draw style.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

    DECLARE_MESSAGE_MAP()

private:
    int Ask(UINT message, int index = 0, LPCWSTR text = nullptr) const
    {
        return static_cast<int>(SendMessage(message, index, reinterpret_cast<LPARAM>(text)));
    }
};
