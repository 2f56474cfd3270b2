#pragma once

#include "classlib/window/CWnd.h"

/// A list of texts. An index of -1 means no item.
class CLASSLIB_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)

    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"ListBox", nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Ask(LB_GETCOUNT); }
    int GetCurSel() const { return Ask(LB_GETCURSEL); }
    int SetCurSel(int index) { return Ask(LB_SETCURSEL, index); }
    int AddString(LPCWSTR text) { return Ask(LB_ADDSTRING, 0, text); }
    int InsertString(int index, LPCWSTR text) { return Ask(LB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(LB_DELETESTRING, index); }
    void ResetContent() { Ask(LB_RESETCONTENT); }
    int FindStringExact(int after, LPCWSTR text) const { return Ask(LB_FINDSTRINGEXACT, after, text); }
    /// Selects the first item that begins with the text.
    int SelectString(int after, LPCWSTR text) { return Ask(LB_SELECTSTRING, after, text); }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, index)); }
    void SetItemData(int index, DWORD_PTR data) { SendMessage(LB_SETITEMDATA, index, static_cast<LPARAM>(data)); }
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
