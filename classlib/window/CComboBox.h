#pragma once

#include "classlib/window/CWnd.h"

/// A drop-down list, with or without a text field. An index of -1 means no item.
class CLASSLIB_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)

    int GetCurSel() const { return Ask(CB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(CB_SETCURSEL, index); }
    int AddString(LPCWSTR text) { return Ask(CB_ADDSTRING, 0, text); }
    int FindStringExact(int after, LPCWSTR text) const { return Ask(CB_FINDSTRINGEXACT, after, text); }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index)); }
    void SetItemData(int index, DWORD_PTR data) { SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data)); }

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
