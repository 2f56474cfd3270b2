#pragma once

#include "classlib/window/CWnd.h"

/// A drop-down list, with or without a text field. An index of -1 means no item.
class CLASSLIB_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)

    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"ComboBox", nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Ask(CB_GETCOUNT); }
    int GetCurSel() const { return Ask(CB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(CB_SETCURSEL, index); }
    int AddString(LPCWSTR text) { return Ask(CB_ADDSTRING, 0, text); }
    int InsertString(int index, LPCWSTR text) { return Ask(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(CB_DELETESTRING, index); }
    void ResetContent() { Ask(CB_RESETCONTENT); }
    void LimitText(int length) { Ask(CB_LIMITTEXT, length); }
    int FindStringExact(int after, LPCWSTR text) const { return Ask(CB_FINDSTRINGEXACT, after, text); }
    /// Selects the first item that begins with the text.
    int SelectString(int after, LPCWSTR text) { return Ask(CB_SELECTSTRING, after, text); }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index)); }
    void SetItemData(int index, DWORD_PTR data) { SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data)); }
    void SetItemHeight(int index, int height) { SendMessage(CB_SETITEMHEIGHT, index, height); }
    /// Empty for an item that does not exist.
    CString GetLBText(int index) const;
    void GetLBText(int index, CString& text) const { text = GetLBText(index); }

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
