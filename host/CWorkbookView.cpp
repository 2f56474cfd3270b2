#include "host/CWorkbookView.h"

#include "host/HostError.h"
#include "host/WorkbookFile.h"

namespace
{
constexpr UINT kViewId = 1;
constexpr UINT kTabsId = 2;
constexpr int kTabsHeight = 26;
} // namespace

BEGIN_MESSAGE_MAP(CWorkbookView, CChartHost)
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGE, kTabsId, &CWorkbookView::OnTabChanged)
    ON_MESSAGE(WM_RANGEPICK_BEGIN, &CWorkbookView::OnRangePickBegin)
    ON_MESSAGE(WM_RANGEPICK_END, &CWorkbookView::OnRangePickEnd)
END_MESSAGE_MAP()

void CWorkbookView::CreateIn(CWnd& frame)
{
    Create(AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE)), L"",
           WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &frame, kViewId);
    m_grid.CreateInHost();
    m_tabs.Create(WS_VISIBLE | TCS_BOTTOM | TCS_FOCUSNEVER, CRect(), this, kTabsId);
    m_tabs.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void CWorkbookView::ShowFirstSheet()
{
    m_tabs.DeleteAllItems();
    for (int tab = 0; const Sheet& sheet : Book())
        m_tabs.InsertItem(tab++, sheet.Name().c_str());
    m_grid.ShowSheet(0);
}

void CWorkbookView::Open(const std::wstring& path)
{
    m_grid.ScrollHome();
    m_grid.ShowSheet(0); // The only sheet that the next workbook is sure to have.
    ReportErrors(*this, [&] { OpenWorkbookFile(*this, path); });
    ShowFirstSheet();
}

void CWorkbookView::SaveAs(const std::wstring& path)
{
    m_grid.ScrollHome();
    ReportErrors(*this, [&] { SaveWorkbookFile(*this, path); });
}

void CWorkbookView::OnSize(UINT, int width, int height)
{
    m_grid.MoveWindow(0, 0, width, height - kTabsHeight);
    m_tabs.MoveWindow(0, height - kTabsHeight, width, kTabsHeight);
}

void CWorkbookView::OnTabChanged(NMHDR*, LRESULT*)
{
    m_grid.SetFocus();
    m_grid.ScrollHome();
    m_grid.ShowSheet(m_tabs.GetCurSel());
}

LRESULT CWorkbookView::OnRangePickBegin(WPARAM edit, LPARAM)
{
    m_grid.PickRangeInto(reinterpret_cast<HWND>(edit));
    return 0;
}

LRESULT CWorkbookView::OnRangePickEnd(WPARAM, LPARAM)
{
    m_grid.PickRangeInto(nullptr);
    return 0;
}
