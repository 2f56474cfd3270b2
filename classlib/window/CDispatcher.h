#pragma once

#include "classlib/window/CWnd.h"

/// The library's one window procedure, and the table that leads it from a window to its object. Internal.
///
/// A parent without an object is subclassed too while it has children with one, so that they get their reflected
/// messages under any parent.
class CDispatcher
{
public:
    static CWnd* ObjectOf(HWND window);

    /// Fails for a window of another thread, or one that has an object.
    static bool Bind(CWnd& object, HWND window);
    /// Binds the object to the first window that the function creates, and gives the function's result.
    static HWND BindDuring(CWnd& object, const std::function<HWND()>& create);
    static void Unbind(CWnd& object);
    /// Parts the object from its window, which has had its last message.
    static void Retire(CWnd& object);

    /// Calls the procedure that the window had before.
    static LRESULT CallPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT Deliver(CWnd& object, const MSG& message);
    static bool Reflect(HWND parent, CMessage& message);
    static void Subclass(HWND window);
    static void RestoreIfUnused(HWND window);
};
