#include "classlib/window/CDispatcher.h"

#include "classlib/window/CHandlerScope.h"
#include "classlib/window/ExceptionBoundary.h"

#include <mutex>
#include <unordered_map>

namespace
{
/// What is known of a subclassed window. Only the window's own thread changes it.
struct Binding
{
    WNDPROC previous = nullptr;
    CWnd* object = nullptr;
    /// The parent that reflects for the object.
    HWND parent = nullptr;
    int boundChildren = 0;
};

class CBindings
{
public:
    Binding* Find(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(window);
        return found == m_entries.end() ? nullptr : &found->second;
    }

    Binding& Add(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        return AfxAllocate([&]() -> Binding& { return m_entries[window]; });
    }

    void Remove(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.erase(window);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, Binding> m_entries;
};

CBindings g_bindings;

/// The object that waits for its window to be created, and the hook that will tell.
struct Creation
{
    CWnd* object = nullptr;
    HHOOK hook = nullptr;
};

thread_local Creation t_creation;

CWnd* StopWaiting()
{
    const Creation creation = std::exchange(t_creation, {});
    if (creation.hook)
        UnhookWindowsHookEx(creation.hook);
    return creation.object;
}

bool BelongsToThisThread(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

/// The control that a message to its parent is about, if it is that kind of message.
HWND SubjectOf(HWND parent, const CMessage& message)
{
    if (!message.lParam)
        return nullptr;
    switch (message.id)
    {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(message.lParam);
    case WM_DRAWITEM:
        return message.Data<DRAWITEMSTRUCT>()->hwndItem;
    case WM_MEASUREITEM:
        return GetDlgItem(parent, static_cast<int>(message.Data<MEASUREITEMSTRUCT>()->CtlID));
    default:
        return message.IsColorRequest() ? reinterpret_cast<HWND>(message.lParam) : nullptr;
    }
}

/// The answer to a message whose handler threw.
LRESULT Recover(HWND window, UINT message)
{
    // Otherwise the same request would come again at once, for ever.
    if (message == WM_PAINT)
        ValidateRect(window, nullptr);
    return message == WM_CREATE ? -1 : 0;
}
} // namespace

CWnd* CDispatcher::ObjectOf(HWND window)
{
    const Binding* binding = window ? g_bindings.Find(window) : nullptr;
    return binding ? binding->object : nullptr;
}

bool CDispatcher::Bind(CWnd& object, HWND window)
{
    if (!BelongsToThisThread(window) || ObjectOf(window))
        return false;
    Subclass(window);
    g_bindings.Find(window)->object = &object;
    object.m_hWnd = window;
    object.m_pModuleState = AfxGetModuleState();

    const HWND parent = (object.GetStyle() & WS_CHILD) ? GetParent(window) : nullptr;
    if (parent && BelongsToThisThread(parent))
    {
        Subclass(parent);
        ++g_bindings.Find(parent)->boundChildren;
        g_bindings.Find(window)->parent = parent;
    }
    return true;
}

HWND CDispatcher::BindDuring(CWnd& object, const std::function<HWND()>& create)
{
    t_creation = {&object, SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId())};
    const HWND window = t_creation.hook ? create() : nullptr;
    StopWaiting();
    return window;
}

void CDispatcher::Unbind(CWnd& object)
{
    if (ObjectOf(object.m_hWnd) != &object)
        return;
    Binding& binding = *g_bindings.Find(object.m_hWnd);
    const HWND parent = std::exchange(binding.parent, nullptr);
    binding.object = nullptr;
    RestoreIfUnused(object.m_hWnd);
    if (Binding* parentBinding = g_bindings.Find(parent))
    {
        --parentBinding->boundChildren;
        RestoreIfUnused(parent);
    }
}

void CDispatcher::Retire(CWnd& object)
{
    if (object.Detach() && !object.m_bCreating)
        CHandlerScope::DeferPostNcDestroy(object);
}

LRESULT CDispatcher::CallPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Binding* binding = g_bindings.Find(window);
    return binding ? CallWindowProcW(binding->previous, window, message, wParam, lParam) : 0;
}

LRESULT CDispatcher::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    CMessage message{id, wParam, lParam, true};
    const bool completed = AfxCatchAll([&] {
        if (Reflect(window, message))
            return;
        CWnd* object = ObjectOf(window);
        message.result = object ? Deliver(*object, MSG{window, id, wParam, lParam, 0, {}})
                                : CallPrevious(window, id, wParam, lParam);
    });
    if (id == WM_NCDESTROY)
    {
        if (CWnd* object = ObjectOf(window))
        {
            const CHandlerScope scope(*object);
            AfxCatchAll([object] { Retire(*object); });
        }
        g_bindings.Remove(window);
    }
    return completed ? message.result : Recover(window, id);
}

LRESULT CDispatcher::CreationHook(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const LRESULT verdict = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    // The platform may slip in a window of its own for the input method.
    if (code != HCBT_CREATEWND || !t_creation.object || (GetClassLongW(window, GCL_STYLE) & CS_IME))
        return verdict;
    const bool completed = AfxCatchAll([window] { StopWaiting()->SubclassWindow(window); });
    return completed ? verdict : TRUE;
}

LRESULT CDispatcher::Deliver(CWnd& object, const MSG& message)
{
    const CHandlerScope scope(object, &message);
    return object.WindowProc(message.message, message.wParam, message.lParam);
}

bool CDispatcher::Reflect(HWND parent, CMessage& message)
{
    const HWND subject = SubjectOf(parent, message);
    CWnd* control = ObjectOf(subject);
    // A notification that a parent hands on to another window has been offered already.
    if (!control || GetParent(subject) != parent)
        return false;
    const CHandlerScope scope(*control);
    return control->RouteMessage(message);
}

void CDispatcher::Subclass(HWND window)
{
    if (g_bindings.Find(window))
        return;
    Binding& binding = g_bindings.Add(window);
    binding.previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
}

void CDispatcher::RestoreIfUnused(HWND window)
{
    const Binding& binding = *g_bindings.Find(window);
    if (binding.object || binding.boundChildren > 0)
        return;
    // Whoever subclassed the window after us still calls our procedure, which then passes everything on.
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&WindowProc))
        return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(binding.previous));
    g_bindings.Remove(window);
}
