/*
 * Turns gestures into queues of small steps and plays them through the system's own input
 * functions. A gesture method builds the steps and gives them to Run, which pumps messages while a
 * timer calls TakeNextStep to take them. Run and the callback share g_script, which points at a
 * Script on Run's stack, so nested calls stack up and each puts its predecessor back. The Send
 * functions queue input and return at once, so their effect shows only in a later step.
 */
#include "tests/support/InputDriver.h"

#include "classlib/window/MessageLoop.h"

#include "classlib/base/CRect.h"
#include "tests/support/WindowQueries.h"

#include <stdexcept>
#include <utility>

namespace
{
/// The steps that one call of Run has yet to take.
struct Script
{
    std::deque<InputDriver::Step> steps;
    // Set by a tick that finds no step left, not by the last step itself, so that step's input is
    // dealt with before Run returns.
    bool finished = false;
    bool inStep = false;
    std::exception_ptr failure = nullptr;
};

/// The innermost script: a step, or a dialog that a step opened, may run one of its own.
Script* g_script = nullptr;

/// How the loop of the scripts hands a message on.
InputDriver::HostLoop::Dispatch g_dispatch = AfxDispatchMessage;

/// The time stamped on button events. It is our own so that the stamps, and not the machine's speed, decide whether two
/// presses make a double-click.
DWORD g_buttonTime = 0;

bool HasWaitingInput()
{
    // The high word tells what is in the queue now; the low word tells only what has come since
    // the last call, and would miss older input.
    return HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON | QS_POSTMESSAGE)) != 0;
}

// Runs from whichever loop dispatches the timer message. While a step is pumping messages itself,
// inStep turns further ticks away, so two steps of one script never overlap. A nested Run has its
// own Script with its own inStep, and goes on.
void CALLBACK TakeNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    Script* script = g_script;
    if (!script || script->inStep || HasWaitingInput())
        return;
    if (script->steps.empty())
    {
        script->finished = true;
        return;
    }
    // Taken off the queue before it runs, because a step may append to the same deque, as Repeat
    // does.
    const InputDriver::Step step = std::move(script->steps.front());
    script->steps.pop_front();
    script->inStep = true;
    // An exception must not unwind through the system's dispatcher, so it is kept for Run to
    // rethrow. If several steps throw, the last exception is the one that remains.
    try
    {
        step();
    }
    catch (...)
    {
        // The later steps still run, so that buttons are released and loops end.
        script->failure = std::current_exception();
    }
    script->inStep = false;
}

void SendButtonsAt(DWORD flags, DWORD time)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.time = time;
    SendInput(1, &input, sizeof input);
}

void SendKeyEvent(WORD key, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

/// Presses or releases a virtual key; 0 is none.
void SetKey(BYTE key, bool down)
{
    // The scan code goes along for receivers that read it from the key message.
    if (key != 0)
        SendKeyEvent(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), down ? 0 : KEYEVENTF_KEYUP);
}

std::vector<MenuLine> ReadItems(HMENU menu)
{
    std::vector<MenuLine> items;
    // A failed count is -1, which gives an empty list. Texts are cut at 255 characters.
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        wchar_t text[256] = {};
        GetMenuStringW(menu, i, text, std::size(text), MF_BYPOSITION);
        items.push_back({text, text[0] ? GetMenuItemID(menu, i) : 0});
    }
    return items;
}
} // namespace

InputDriver::InputDriver(HWND window) : m_window(window) {}

void InputDriver::MoveTo(CPoint point)
{
    Run({[&] { SendMove(point); }});
}

// Press and release are separate steps, so the press has been handled, and any loop it starts is
// running, before the release is queued. The modifier goes down before the button and up after it.
void InputDriver::Click(CPoint point, BYTE modifier)
{
    Run({[&] {
             SendMove(point);
             SetKey(modifier, true);
             SendButtons(MOUSEEVENTF_LEFTDOWN);
         },
         [&] {
             SendButtons(MOUSEEVENTF_LEFTUP);
             SetKey(modifier, false);
         }});
}

void InputDriver::ClickWindow(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    CPoint middle = rect.CenterPoint();
    ScreenToClient(m_window, &middle);
    Click(middle);
}

void InputDriver::DoubleClick(CPoint point)
{
    // Reads g_buttonTime when the step runs, after the first press has moved it on. With a
    // double-click time of 500 ms, that press is stamped 1000 later than the last button event,
    // and the other three events repeat its stamp, so the presses are 0 ms apart.
    const auto atOnce = [](DWORD flags) { return [flags] { SendButtonsAt(flags, g_buttonTime); }; };
    Run({[&] {
             SendMove(point);
             SendButtons(MOUSEEVENTF_LEFTDOWN);
         },
         atOnce(MOUSEEVENTF_LEFTUP), atOnce(MOUSEEVENTF_LEFTDOWN), atOnce(MOUSEEVENTF_LEFTUP)});
}

void InputDriver::Drag(CPoint from, CPoint to, const Step& beforeRelease)
{
    DragAlong({from, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), to}, beforeRelease);
}

// The path needs at least one point; a single point gives a press and a release in place. The
// steps refer to the caller's path, which is sound because Run returns before it goes.
void InputDriver::DragAlong(const std::vector<CPoint>& path, const Step& beforeRelease)
{
    std::deque<Step> steps{[&] {
        SendMove(path.front());
        SendButtons(MOUSEEVENTF_LEFTDOWN);
    }};
    for (size_t i = 1; i < path.size(); ++i)
        steps.emplace_back([&, i] { SendMove(path[i]); });
    if (beforeRelease)
        steps.push_back(beforeRelease);
    steps.emplace_back([] { SendButtons(MOUSEEVENTF_LEFTUP); });
    Run(std::move(steps));
}

// The second step runs in the menu's own loop, and leaves in `pointing` whether the cursor is on
// the wanted item. The third step clicks only then; otherwise it sends Escape, but not if no items
// were read, as the key would then reach the focused window.
std::vector<MenuLine> InputDriver::RightClick(CPoint point, UINT command)
{
    std::vector<MenuLine> items;
    bool pointing = false;
    Run({[&] {
             SendMove(point);
             SendRightClick();
         },
         [&] {
             if (const HMENU menu = OpenMenu())
             {
                 items = ReadItems(menu);
                 pointing = command != 0 && PointAtItem(menu, command);
             }
         },
         [&] {
             if (pointing)
                 SendButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
             else if (!items.empty())
                 SendKey(VK_ESCAPE);
         }});
    // Thrown only after Run, when the menu has been closed.
    if (command != 0 && !pointing)
        throw std::runtime_error("No menu item with command " + std::to_string(command));
    return items;
}

void InputDriver::PressKey(BYTE key, BYTE modifier)
{
    Run({[&] { SendKey(key, modifier); }});
}

void InputDriver::Type(std::wstring_view text)
{
    std::deque<Step> steps;
    for (const wchar_t character : text)
    {
        // With KEYEVENTF_UNICODE the scan code field carries the character and the key is 0, so
        // the keyboard layout plays no part. A surrogate pair takes two steps.
        steps.emplace_back([character] {
            SendKeyEvent(0, character, KEYEVENTF_UNICODE);
            SendKeyEvent(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
        });
    }
    Run(std::move(steps));
}

void InputDriver::Run(std::deque<Step> steps)
{
    Script script{std::move(steps)};
    Script* outer = std::exchange(g_script, &script);
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, TakeNextStep);
    MSG message;
    // A quit message or an error also ends the loop, with the remaining steps untaken.
    while (!script.finished && GetMessageW(&message, nullptr, 0, 0) > 0)
        g_dispatch(message);
    KillTimer(nullptr, timer);
    // Restored before the rethrow, or g_script would point at a Script that is gone.
    g_script = outer;
    if (script.failure)
        std::rethrow_exception(script.failure);
}

InputDriver::HostLoop::HostLoop(Dispatch dispatch) : m_outer(std::exchange(g_dispatch, dispatch)) {}

InputDriver::HostLoop::~HostLoop()
{
    g_dispatch = m_outer;
}

void InputDriver::Repeat(const std::function<bool()>& step)
{
    Step again = [&] {
        // The step queues a copy of itself, so the next round waits for another tick. Nested runs
        // have ended by now, and g_script is this script again.
        if (step())
            g_script->steps.push_back(again);
    };
    Run({again});
}

void InputDriver::Settle()
{
    Run({});
}

void InputDriver::SendMove(CPoint point) const
{
    ClientToScreen(m_window, &point);
    SetCursorPos(point.x, point.y);
}

void InputDriver::SendButtons(DWORD flags)
{
    // Moves two double-click times on, so that a press never pairs with one from an earlier call.
    // Events sent in one call share a stamp.
    g_buttonTime += 2 * GetDoubleClickTime();
    SendButtonsAt(flags, g_buttonTime);
}

void InputDriver::SendRightClick()
{
    SendButtons(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
}

void InputDriver::SendDoubleClick()
{
    SendButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
    SendButtonsAt(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, g_buttonTime);
}

void InputDriver::SendKey(BYTE key, BYTE modifier)
{
    SetKey(modifier, true);
    SetKey(key, true);
    SetKey(key, false);
    SetKey(modifier, false);
}

HMENU InputDriver::OpenMenu()
{
    constexpr std::wstring_view kMenuClass = L"#32768";
    for (const HWND window : ThreadWindows())
    {
        if (IsWindowVisible(window) && ClassOf(window) == kMenuClass)
            return reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    }
    return nullptr;
}

bool InputDriver::PointAtItem(HMENU menu, UINT command)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        RECT item;
        // Without a window, the rectangle of a popup's item is in screen coordinates, as
        // SetCursorPos needs.
        if (GetMenuItemID(menu, i) == command && GetMenuItemRect(nullptr, menu, i, &item))
            return SetCursorPos((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    }
    return false;
}
