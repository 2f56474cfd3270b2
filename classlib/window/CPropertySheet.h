#pragma once

#include "classlib/base/CArray.h"
#include "classlib/window/CPropertyPage.h"

/// The platform's property sheet. It does not own its pages, and fails to open when one lacks its template.
///
/// A modeless sheet shows no buttons of its own, yet obeys IDOK and IDCANCEL; it destroys its window when the pages
/// have been told. Its keys work under any message loop.
class CLASSLIB_API CPropertySheet : public CDialogWnd
{
    DECLARE_DYNAMIC(CPropertySheet)

    explicit CPropertySheet(LPCWSTR caption = nullptr, CWnd* parent = nullptr, UINT startPage = 0);
    ~CPropertySheet() override;

    /// Pages are added before the sheet is opened.
    void AddPage(CPropertyPage* page) { m_pages.Add(page); }
    int GetActiveIndex() const;
    /// Null for a sheet without pages.
    CPropertyPage* GetActivePage() const;
    bool SetActivePage(int index);
    /// Takes a PSBTN_ value.
    void PressButton(int button) { SendMessage(PSM_PRESSBUTTON, button); }

    /// Opens the sheet modeless.
    bool Create(CWnd* parent = nullptr);
    /// Asked while the sheet is notifying its pages, it takes effect when the last page has been told.
    BOOL DestroyWindow() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

    /// Its flags, such as PSH_NOAPPLYNOW, may be changed before the sheet is opened.
    PROPSHEETHEADERW m_psh{};

protected:
    HWND CreateDialogWindow(HWND parent) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;

    void FitToPages();
    void HideButtons();
    void CloseIfDone();
    void RemoveKeyHook();

    CString m_strCaption;
    CArray<CPropertyPage*> m_pages;
    HHOOK m_hKeyHook = nullptr;
    /// IDOK or IDCANCEL, whichever the pages were told last; 0 before that.
    int m_nPagesVerdict = 0;
    /// How many calls into the platform's sheet that may notify pages are under way.
    int m_nNotifying = 0;
    bool m_bDestroyWanted = false;
};
