#pragma once

#include "classlib/window/CDialog.h"

#include <commctrl.h>

/// A page of a property sheet. The sheet creates its window when the page is first shown.
class CLASSLIB_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

    /// The tab shows the string with the caption id, if one is given, or else the template's caption.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    /// Sets the text of the page's tab; call it before the sheet is opened.
    void SetTitle(const CString& title) { m_strTitle = title; }

    /// The sheet calls these. Coming and going exchange data; FALSE refuses.
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    /// OK and Cancel reach every page that has a window, and do nothing by default: the sheet closes itself.
    virtual BOOL OnApply();
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    friend class CPropertySheet;

    static INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HPROPSHEETPAGE CreatePage();
    /// The pixels that the template takes in its own font.
    CSize MeasureTemplate(HWND sheet);
    void TellSheet(int result) const;

    CString m_strTitle;
    AFX_MODULE_STATE* m_pSheetState = nullptr;
    /// The controls were loaded a moment ago, and OnInitDialog may have changed them since.
    bool m_bJustCreated = false;
};
