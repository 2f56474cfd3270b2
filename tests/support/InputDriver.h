#pragma once

#include "classlib/base/CPoint.h"

#include <windows.h>

#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// One line of a popup menu; a separator has no text and command 0.
struct MenuLine
{
    std::wstring text;
    UINT command = 0;

    bool operator==(const MenuLine&) const = default;
};

/// Works the real mouse and keyboard over one window. Points are that window's client coordinates.
///
/// A gesture is a list of steps. Each is taken from a timer message, which a thread receives only when it has no input,
/// posted message or painting left; so every step sees the whole effect of the one before, in whichever message loop
/// is running by then (a drag's, a menu's, a dialog's), however slow the machine. A call returns when its gesture has
/// been dealt with; if that opens a modal dialog, something set up beforehand has to close it.
class InputDriver
{
public:
    using Step = std::function<void()>;

    explicit InputDriver(HWND window);

    void MoveTo(CPoint point);
    /// Never counts as the second half of a double-click. `modifier` is a key, such as VK_SHIFT, held meanwhile.
    void Click(CPoint point, BYTE modifier = 0);
    /// Clicks the middle of another window, such as a dialog's button.
    void ClickWindow(HWND window);
    void DoubleClick(CPoint point);

    /// Presses at `from`, moves to `to` in two steps and releases. `beforeRelease` runs inside the drag's own loop, to
    /// look at it or to interrupt it with SendKey or SendRightClick.
    void Drag(CPoint from, CPoint to, const Step& beforeRelease = {});
    /// Likewise from the first point of `path` through the others.
    void DragAlong(const std::vector<CPoint>& path, const Step& beforeRelease = {});

    /// Returns the items of the popup menu that a right click brings up, none if there is no menu. Clicks the item with
    /// `command`, which must exist; 0 closes the menu without a choice.
    std::vector<MenuLine> RightClick(CPoint point, UINT command = 0);

    /// Presses and releases a virtual key for the window that has the focus.
    void PressKey(BYTE key, BYTE modifier = 0);
    void Type(std::wstring_view text);

    /// Takes the steps one by one, for gestures other than those above; rethrows what a step throws.
    static void Run(std::deque<Step> steps);
    /// Takes one step again and again, until it gives false.
    static void Repeat(const std::function<bool()>& step);
    /// Lets the thread deal with all that is waiting for it, painting included.
    static void Settle();

    // These only queue input, for use inside a step.
    void SendMove(CPoint point) const;
    /// Takes MOUSEEVENTF_ button flags.
    static void SendButtons(DWORD flags);
    static void SendRightClick();
    static void SendDoubleClick();
    static void SendKey(BYTE key, BYTE modifier = 0);

    /// The popup menu that this thread is showing, if any.
    static HMENU OpenMenu();
    /// Moves the cursor onto the item with `command`; false when there is none.
    static bool PointAtItem(HMENU menu, UINT command);

    /// For its lifetime, the loop that takes the steps hands messages on as a host's own loop would, instead of as
    /// the class library's loop does.
    class HostLoop
    {
    public:
        using Dispatch = void (*)(MSG& message);
        explicit HostLoop(Dispatch dispatch);
        ~HostLoop();
        HostLoop(const HostLoop&) = delete;
        HostLoop& operator=(const HostLoop&) = delete;

    private:
        Dispatch m_outer;
    };

private:
    HWND m_window;
};
