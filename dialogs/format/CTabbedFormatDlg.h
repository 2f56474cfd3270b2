#pragma once

#include "classlib/base/CArray.h"
#include "classlib/base/CString.h"
#include "classlib/window/CDialog.h"
#include "classlib/window/CTabCtrl.h"
#include "dialogs/format/CFormatPage.h"

#include <memory>

/// What the tabbed format dialogs share: a tab control over a frame that shows one page at a time. The opener sets a
/// dialog's public members, calls DoModal and reads them back after IDOK; nothing changes before OK.
class CTabbedFormatDlg : public CDialog
{
    DECLARE_DYNAMIC(CTabbedFormatDlg)

protected:
    CTabbedFormatDlg(UINT templateId, CWnd* parent);

    /// Sets the caption, adds the pages and fills them from the dialog's records. Their windows are made afterwards.
    virtual void AddPages() = 0;

    /// Constructs a page with this dialog as its parent. The dialog owns it.
    template <class Page, class... Args>
    Page* AddPage(const Args&... args)
    {
        auto page = std::make_unique<Page>(this, args...);
        Page* added = page.get();
        m_pages.Add(std::move(page));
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
    /// Gives the page its tab, and its window in the frame.
    void PlacePage(int index);

    CTabCtrl m_tabs;
    CArray<std::unique_ptr<CFormatPage>> m_pages;
    int m_nTab = 0;
};
