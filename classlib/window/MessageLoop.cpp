/*
 * Takes messages from the thread's queue to their windows, giving permanent window objects the
 * first chance to swallow each one.
 */
#include "classlib/window/MessageLoop.h"

#include "classlib/window/CHandlerScope.h"
#include "classlib/window/ExceptionBoundary.h"

namespace
{
HWND ParentOfChild(HWND window)
{
    // GetParent would give a popup its owner, so only child windows are climbed from.
    return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

bool Swallows(CWnd& object, MSG* message)
{
    const CHandlerScope scope(object);
    // Stays true if the handler throws, so a message that failed halfway is not dispatched as
    // well.
    bool swallowed = true;
    AfxCatchAll([&] { swallowed = object.PreTranslateMessage(message); });
    return swallowed;
}
} // namespace

bool AfxPreTranslateMessage(MSG* message)
{
    for (HWND window = message->hwnd; window; window = ParentOfChild(window))
    {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object && Swallows(*object, message))
            return true;
    }
    return false;
}

void AfxDispatchMessage(MSG& message)
{
    if (AfxPreTranslateMessage(&message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool AfxGetNestedMessage(MSG& message)
{
    const BOOL status = GetMessageW(&message, nullptr, 0, 0);
    // An error gives -1, which also returns false but posts no quit.
    if (status == 0)
        PostQuitMessage(static_cast<int>(message.wParam));
    return status > 0;
}
