#include "classlib/window/CPropertySheet.h"

#include "classlib/window/CHandlerScope.h"
#include "classlib/window/MessageLoop.h"

#include <algorithm>
#include <vector>

namespace
{
/// The platform's id for the Apply button.
constexpr int kApplyButton = 0x3021;
constexpr int kButtons[] = {IDOK, IDCANCEL, kApplyButton, IDHELP};

void Enlarge(CWnd& window, CSize by)
{
    const CSize size = window.GetWindowRect().Size() + by;
    window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MayNotifyPages(UINT message)
{
    constexpr UINT kMessages[] = {WM_COMMAND,      WM_NOTIFY, WM_CLOSE,     WM_SYSCOMMAND,
                                  PSM_PRESSBUTTON, PSM_APPLY, PSM_SETCURSEL};
    return std::ranges::find(kMessages, message) != std::end(kMessages);
}

bool TurnsPage(const MSG& message)
{
    return message.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
           (message.wParam == VK_TAB || message.wParam == VK_PRIOR || message.wParam == VK_NEXT);
}

/// Pre-translates a modeless sheet's keys as they leave the queue, because its host's loop may not.
LRESULT CALLBACK KeyHook(int code, WPARAM removal, LPARAM lParam) noexcept
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && (removal & PM_REMOVE) && message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST)
    {
        const CWnd* root = CWnd::FromHandlePermanent(GetAncestor(message->hwnd, GA_ROOT));
        if (dynamic_cast<const CPropertySheet*>(root) && AfxPreTranslateMessage(message))
            message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}
} // namespace

IMPLEMENT_DYNAMIC(CPropertySheet, CDialogWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialogWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCWSTR caption, CWnd* parent, UINT startPage)
    : CDialogWnd(parent), m_strCaption(caption)
{
    m_psh.dwSize = PROPSHEETHEADERW_V1_SIZE;
    m_psh.nStartPage = startPage;
}

CPropertySheet::~CPropertySheet()
{
    RemoveKeyHook();
}

int CPropertySheet::GetActiveIndex() const
{
    return m_hWnd ? TabCtrl_GetCurSel(PropSheet_GetTabControl(m_hWnd)) : static_cast<int>(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    const int index = GetActiveIndex();
    return m_pages.IsValidIndex(index) ? m_pages[index] : nullptr;
}

bool CPropertySheet::SetActivePage(int index)
{
    if (!m_pages.IsValidIndex(index))
        return false;
    m_psh.nStartPage = static_cast<UINT>(index);
    return !m_hWnd || SendMessage(PSM_SETCURSEL, index);
}

bool CPropertySheet::Create(CWnd* parent)
{
    if (!Open(HandleOf(parent)))
        return false;
    m_hKeyHook = SetWindowsHookExW(WH_GETMESSAGE, KeyHook, nullptr, GetCurrentThreadId());
    return true;
}

BOOL CPropertySheet::DestroyWindow()
{
    m_bDestroyWanted = m_nNotifying > 0;
    return m_bDestroyWanted || CDialogWnd::DestroyWindow();
}

BOOL CPropertySheet::OnInitDialog()
{
    const bool focusFirstControl = Default() != 0;
    FitToPages();
    if (!IsModal())
        HideButtons();
    // Only now has the sheet its size.
    CenterWindow();
    return focusFirstControl;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message)
{
    if (TurnsPage(*message))
        return PropSheet_IsDialogMessage(m_hWnd, message);
    return CDialogWnd::PreTranslateMessage(message);
}

HWND CPropertySheet::CreateDialogWindow(HWND parent)
{
    if (m_pages.IsEmpty() || !std::ranges::all_of(m_pages, [](const CPropertyPage* p) { return p->HasTemplate(); }))
        return nullptr;
    std::vector<HPROPSHEETPAGE> pages;
    for (CPropertyPage* page : m_pages)
        pages.push_back(page->CreatePage());
    m_nPagesVerdict = 0;
    m_bDestroyWanted = false;

    // Modeless to the platform in either case: the modal loop is ours.
    m_psh.dwFlags |= PSH_MODELESS | PSH_NOCONTEXTHELP;
    m_psh.hwndParent = GetAncestor(parent, GA_ROOT);
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(pages.size());
    m_psh.phpage = pages.data();
    const INT_PTR window = PropertySheetW(&m_psh);
    m_psh.phpage = nullptr;
    return window == -1 ? nullptr : reinterpret_cast<HWND>(window);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!MayNotifyPages(message))
        return CDialogWnd::DefWindowProc(message, wParam, lParam);
    // Left to itself, a sheet that the platform takes for modeless does not cancel on every way of closing.
    if (message == WM_CLOSE)
        return SendMessage(PSM_PRESSBUTTON, PSBTN_CANCEL);
    if (message == WM_SYSCOMMAND && GET_SC_WPARAM(wParam) == SC_CLOSE)
        return SendMessage(WM_CLOSE);

    const CHandlerScope scope(*this);
    ++m_nNotifying;
    const LRESULT result = CDialogWnd::DefWindowProc(message, wParam, lParam);
    if (scope.IsObjectAlive() && --m_nNotifying == 0)
        CloseIfDone();
    return result;
}

void CPropertySheet::OnDestroy()
{
    RemoveKeyHook();
    CDialogWnd::OnDestroy();
}

void CPropertySheet::FitToPages()
{
    // The platform measures the pages in the sheet's font, which may be larger or smaller than theirs; a page in a
    // room of another size would be cut off or leave a blank strip.
    CWnd* current = Lookup(PropSheet_GetCurrentPageHwnd(m_hWnd));
    CWnd* tabs = Lookup(PropSheet_GetTabControl(m_hWnd));
    if (!current || !tabs || m_pages.IsEmpty())
        return;
    CSize largest;
    for (CPropertyPage* page : m_pages)
    {
        const CSize size = page->MeasureTemplate(m_hWnd);
        largest = CSize(std::max(largest.cx, size.cx), std::max(largest.cy, size.cy));
    }
    const CSize growth = largest - current->GetClientRect().Size();
    for (CWnd* window : {static_cast<CWnd*>(this), tabs, current})
        Enlarge(*window, growth);
    for (const int id : kButtons)
    {
        if (CWnd* button = GetDlgItem(id))
            button->MoveWindow(button->GetRectInParent() + growth);
    }
}

void CPropertySheet::HideButtons()
{
    // They stay enabled, or Enter and Esc would be refused.
    const CWnd* ok = GetDlgItem(IDOK);
    if (!ok)
        return;
    const int strip = GetClientRect().bottom - ok->GetRectInParent().top;
    for (const int id : kButtons)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    Enlarge(*this, CSize(0, -strip));
}

void CPropertySheet::CloseIfDone()
{
    // A sheet that is done has no current page; one whose page refused still has.
    if (m_hWnd && m_nPagesVerdict != 0 && !PropSheet_GetCurrentPageHwnd(m_hWnd))
        EndDialog(std::exchange(m_nPagesVerdict, 0));
    if (std::exchange(m_bDestroyWanted, false))
        CDialogWnd::DestroyWindow();
}

void CPropertySheet::RemoveKeyHook()
{
    if (m_hKeyHook)
        UnhookWindowsHookEx(std::exchange(m_hKeyHook, nullptr));
}
