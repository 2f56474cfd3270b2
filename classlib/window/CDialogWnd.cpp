#include "classlib/window/CDialogWnd.h"

#include "classlib/window/CHandlerScope.h"
#include "classlib/window/MessageLoop.h"

namespace
{
constexpr int kFailedToOpen = -1;

/// Keeps a window disabled for the scope, unless somebody else has disabled it.
class CDisableGuard
{
public:
    explicit CDisableGuard(HWND window) : m_hWnd(IsWindowEnabled(window) ? window : nullptr)
    {
        if (m_hWnd)
            EnableWindow(m_hWnd, FALSE);
    }
    ~CDisableGuard()
    {
        if (m_hWnd)
            EnableWindow(m_hWnd, TRUE);
    }
    CDisableGuard(const CDisableGuard&) = delete;
    CDisableGuard& operator=(const CDisableGuard&) = delete;

private:
    HWND m_hWnd;
};

bool IsDialog(HWND window)
{
    return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG;
}

/// Makes a loop that waits for a message look at its condition again.
void WakeLoop()
{
    PostMessageW(nullptr, WM_NULL, 0, 0);
}
} // namespace

IMPLEMENT_DYNAMIC(CDialogWnd, CWnd)

BEGIN_MESSAGE_MAP(CDialogWnd, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialogWnd::OnInitDialogMessage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

INT_PTR CDialogWnd::DoModal()
{
    if (m_hWnd)
        return kFailedToOpen;
    const HWND owner = GetAncestor(IsWindow(m_hParent) ? m_hParent : GetActiveWindow(), GA_ROOT);
    if (const HWND capture = ::GetCapture())
        ::SendMessageW(capture, WM_CANCELMODE, 0, 0);

    const CHandlerScope scope(*this, AfxGetModuleState());
    m_nModalResult = IDCANCEL;
    m_bEnded = false;
    m_bModal = true;
    bool opened = false;
    {
        // The owner is enabled again before the window goes, or another program's window would become active.
        const CDisableGuard disabled(owner);
        opened = Open(owner);
        if (opened)
            RunModalLoop();
    }
    if (!scope.IsObjectAlive())
        return IDCANCEL;
    m_bModal = false;
    const int result = opened ? m_nModalResult : kFailedToOpen;
    if (owner && GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    CWnd::DestroyWindow();
    return result;
}

void CDialogWnd::RunModalLoop()
{
    const CHandlerScope scope(*this);
    if (!m_bEnded)
        ShowWindow(SW_SHOWNORMAL);
    MSG message;
    while (scope.IsObjectAlive() && m_hWnd && !m_bEnded && AfxGetNestedMessage(message))
        AfxDispatchMessage(message);
}

void CDialogWnd::EndDialog(int result)
{
    m_nModalResult = result;
    m_bEnded = true;
    if (m_bModal)
        WakeLoop();
    else if (!(GetStyle() & WS_CHILD))
        DestroyWindow();
}

BOOL CDialogWnd::PreTranslateMessage(MSG* message)
{
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST)
        return FALSE;
    // The outermost dialog takes the keys, so that Tab leads into and out of the dialogs inside it.
    if ((GetStyle() & WS_CHILD) && IsDialog(::GetParent(m_hWnd)))
        return FALSE;
    return IsDialogMessageW(m_hWnd, message);
}

bool CDialogWnd::Open(HWND parent)
{
    if (m_hWnd)
        return false;
    m_bInitialised = false;
    return CreateWith([this, parent]() -> HWND {
        const HWND window = CreateDialogWindow(parent ? parent : m_hParent);
        if (!window || m_bInitialised)
            return window;
        ::DestroyWindow(window);
        return nullptr;
    });
}

LRESULT CDialogWnd::OnInitDialogMessage(WPARAM, LPARAM)
{
    if (GetStyle() & WS_CHILD)
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    else
        CenterWindow();
    const BOOL focusFirstControl = OnInitDialog();
    m_bInitialised = true;
    return focusFirstControl;
}

void CDialogWnd::OnDestroy()
{
    if (m_bModal)
        WakeLoop();
    CWnd::OnDestroy();
}
