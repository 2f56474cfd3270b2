#include "classlib/window/CWnd.h"

#include "classlib/window/CDataExchange.h"
#include "classlib/window/CDispatcher.h"
#include "classlib/window/CHandlerScope.h"
#include "classlib/window/CWinApp.h"

#include <mutex>
#include <set>

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::~CWnd()
{
    CHandlerScope::Forget(*this);
    // Detached first: what is left of the object must see no more messages.
    if (FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(Detach());
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return CDispatcher::ObjectOf(window);
}

bool CWnd::Create(LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

bool CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id)
{
    return CreateEx(exStyle, className, text, style, rect.left, rect.top, CRect(rect).Width(), CRect(rect).Height(),
                    HandleOf(parent), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

bool CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height,
                    HWND parent, HMENU menuOrId)
{
    if (!className)
        className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    return CreateWith([&] {
        return CreateWindowExW(exStyle, className, text, style, x, y, width, height, parent, menuOrId,
                               AfxGetInstanceHandle(), nullptr);
    });
}

bool CWnd::CreateWith(const std::function<HWND()>& create)
{
    if (m_hWnd)
        return false;
    const CHandlerScope scope(*this, AfxGetModuleState());
    m_bCreating = true;
    const HWND window = CDispatcher::BindDuring(*this, create);
    if (!scope.IsObjectAlive())
        return false;
    m_bCreating = false;
    if (window && window == m_hWnd)
        return true;
    Detach();
    return false;
}

bool CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !CDispatcher::Bind(*this, window))
        return false;
    PreSubclassWindow();
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(HandleOf(parent), static_cast<int>(id)));
}

bool CWnd::Attach(HWND window)
{
    if (m_hWnd || !window)
        return false;
    m_hWnd = window;
    return true;
}

HWND CWnd::Detach()
{
    CDispatcher::Unbind(*this);
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::OnNcDestroy()
{
    const CHandlerScope scope(*this);
    Default();
    if (scope.IsObjectAlive())
        CDispatcher::Retire(*this);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    const CHandlerScope scope(*this);
    CMessage message{id, wParam, lParam};
    bool handled = false;
    if (id == WM_COMMAND)
        handled = m_bLoadingControls || OnCommand(wParam, lParam);
    else if (id == WM_NOTIFY)
        handled = lParam && OnNotify(wParam, lParam, &message.result);
    else
        handled = RouteMessage(message);
    return handled || !scope.IsObjectAlive() ? message.result : DefWindowProc(id, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CMessage message{WM_COMMAND, wParam, lParam};
    return RouteMessage(message);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CMessage message{WM_NOTIFY, wParam, lParam};
    const bool handled = RouteMessage(message);
    *result = message.result;
    return handled;
}

bool CWnd::RouteMessage(CMessage&)
{
    return false;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CDispatcher::CallPrevious(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG* message = CHandlerScope::CurrentMessageOf(*this);
    return message ? DefWindowProc(message->message, message->wParam, message->lParam) : 0;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~remove) | add));
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add)
{
    SetWindowLongW(m_hWnd, GWL_EXSTYLE, static_cast<LONG>((GetExStyle() & ~remove) | add));
}

CString CWnd::GetWindowText() const
{
    const int length = GetWindowTextLengthW(m_hWnd);
    CString text;
    text.ReleaseBuffer(::GetWindowTextW(m_hWnd, text.GetBuffer(length), length + 1));
    return text;
}

// To the platform a null window means "no window" or "the whole screen", so the calls below must not pass one on.

void CWnd::SetFocus()
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void CWnd::SetCapture()
{
    if (m_hWnd)
        ::SetCapture(m_hWnd);
}

void CWnd::InvalidateRect(const RECT* rect, bool erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect, erase);
}

bool CWnd::RedrawWindow(const RECT* rect, const CRgn* region, UINT flags)
{
    return m_hWnd && ::RedrawWindow(m_hWnd, rect, region ? HRGN(*region) : nullptr, flags);
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    return ::GetClientRect(m_hWnd, rect) ? rect : CRect();
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    return ::GetWindowRect(m_hWnd, rect) ? rect : CRect();
}

CRect CWnd::GetRectInParent() const
{
    CPoint offset;
    ::ScreenToClient(GetAncestor(m_hWnd, GA_PARENT), &offset);
    return GetWindowRect() + offset;
}

void CWnd::ClientToScreen(RECT* rect) const
{
    CPoint offset;
    ClientToScreen(&offset);
    *rect = CRect(*rect) + offset;
}

void CWnd::ScreenToClient(RECT* rect) const
{
    CPoint offset;
    ScreenToClient(&offset);
    *rect = CRect(*rect) + offset;
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, bool repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    return ::SetWindowPos(m_hWnd, HandleOf(insertAfter), x, y, width, height, flags);
}

void CWnd::CenterWindow()
{
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const CRect workArea = monitor.rcWork;

    CRect around = workArea;
    if (::IsWindowVisible(owner) && !IsIconic(owner))
        ::GetWindowRect(owner, around);
    CRect rect = GetWindowRect();
    rect += around.CenterPoint() - rect.CenterPoint();
    const int x = std::max(workArea.left, std::min(rect.left, workArea.right - rect.Width()));
    const int y = std::max(workArea.top, std::min(rect.top, workArea.bottom - rect.Height()));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CString CWnd::GetDlgItemText(int id) const
{
    const CWnd* control = GetDlgItem(id);
    return control ? control->GetWindowText() : CString();
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    if (!m_hWnd)
        return FALSE;
    CDataExchange exchange{saveAndValidate, this};
    const bool wasLoading = std::exchange(m_bLoadingControls, !saveAndValidate);
    try
    {
        DoDataExchange(&exchange);
    }
    catch (...)
    {
        m_bLoadingControls = wasLoading;
        throw;
    }
    m_bLoadingControls = wasLoading;
    return TRUE;
}

LPCWSTR AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::mutex mutex;
    static std::set<CString> names;

    const std::lock_guard lock(mutex);
    const CString& name = *names.insert(FormatText(L"Vantrel:%x:%p:%p:%p", style, cursor, background, icon)).first;
    WNDCLASSW windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    // Failure usually means that the class exists; any other cause shows when a window is created.
    RegisterClassW(&windowClass);
    return name;
}

int AfxMessageBox(LPCWSTR text, UINT type)
{
    if (!(type & MB_ICONMASK))
        type |= (type & MB_TYPEMASK) == MB_OK ? MB_ICONEXCLAMATION : MB_ICONQUESTION;
    const CWinApp* app = AfxGetApp();
    return MessageBoxW(GetActiveWindow(), text, app ? app->m_strAppName.GetString() : L"", type);
}
