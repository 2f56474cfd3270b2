#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CString.h"
#include "classlib/window/CDialog.h"
#include "classlib/window/CTabCtrl.h"

#include <memory>

class CFormatPage;

/// What the tabbed format dialogs share: a tab control over a frame that shows one page at a time. The opener sets a
/// dialog's public members, calls DoModal and reads them back after IDOK; nothing changes before OK.
class CTabbedFormatDlg : public CDialog
{
    DECLARE_DYNAMIC(CTabbedFormatDlg)

public:
    ~CTabbedFormatDlg() override;

protected:
    CTabbedFormatDlg(UINT templateId, CWnd* parent);

    /// Sets the caption and adds the pages, filled from the dialog's records.
    virtual void CreatePages() = 0;

    /// Gives the page a tab and a window in the frame, and keeps it for the life of the dialog.
    template <class Page>
    Page* AddPage(std::unique_ptr<Page> page)
    {
        Page* added = page.get();
        AdoptPage(std::move(page));
        return added;
    }

    void ShowPage(int index);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnOKButton();

    DECLARE_MESSAGE_MAP()

private:
    void AdoptPage(std::unique_ptr<CFormatPage> page);

    CTabCtrl m_tabs;
    CArray<std::unique_ptr<CFormatPage>> m_pages;
    int m_nTab = 0;
};
