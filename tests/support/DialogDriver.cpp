/*
 * Plays a test script against a dialog on the very thread that the dialog's modal loop occupies.
 * The script has a fiber of its own: a timer that fires inside the loop switches to it, and when
 * the script settles it switches back, so that the loop can handle what the script has caused.
 * Clicks and keys go in as real input, whereas selections and text are messages. What is left of
 * the script once the opening call has returned is played by a message loop here.
 */
#include "tests/support/DialogDriver.h"

#include "classlib/gdi/CSelectGuard.h"
#include "tests/support/Canvas.h"
#include "tests/support/WindowQueries.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace
{
constexpr int kLongestName = 256;
constexpr std::wstring_view kDialogClass = L"#32770";

// IsDialogMessageW dispatches what it handles, so only the rest is dispatched here. Timers without
// a window skip it, and DispatchMessageW calls their procedure.
MSG PumpOneMessage()
{
    MSG message;
    GetMessageW(&message, nullptr, 0, 0);
    const HWND dialog = DialogDriver::Front();
    if (!dialog || !message.hwnd || !IsDialogMessageW(dialog, &message))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return message;
}

/// A script in its fiber. A timer resumes it, because a thread gets timer messages only when it has nothing else to do.
class Playback
{
public:
    // The dialog in front has to be noted before the script's own one opens. Converting fails when
    // the thread is a fiber already, as in a run inside another script, and then the destructor
    // must not convert it back.
    explicit Playback(const DialogDriver::Script& script)
        : m_script(script), m_earlier(DialogDriver::Front()), m_outer(std::exchange(s_current, this)),
          m_converted(ConvertThreadToFiber(nullptr) != nullptr), m_fiber(CreateFiber(0, Play, this))
    {
        WakeWhenIdle();
    }

    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    ~Playback()
    {
        KillTimer(nullptr, m_timer);
        DeleteFiber(m_fiber);
        if (m_converted)
            ConvertFiberToThread();
        s_current = m_outer;
    }

    /// Plays what is left after the dialog has closed.
    void Finish()
    {
        if (!m_dialog)
            m_dialog = NewDialog();
        ASSERT_TRUE(m_dialog) << "no dialog appeared";
        while (!m_finished)
            PumpOneMessage();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    /// False when not called from a script.
    static bool YieldUntilIdle()
    {
        Playback* self = s_current;
        if (!self || !self->m_loop)
            return false;
        // Without a new timer nothing would resume the script. The switch returns when OnIdle
        // gives it the next turn, and clearing m_loop marks that the script has none until then.
        self->WakeWhenIdle();
        SwitchToFiber(std::exchange(self->m_loop, nullptr));
        return true;
    }

private:
    HWND NewDialog() const
    {
        const HWND front = DialogDriver::Front();
        return front == m_earlier ? nullptr : front;
    }

    void WakeWhenIdle() { m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnIdle); }

    static void CALLBACK OnIdle(HWND, UINT, UINT_PTR timer, DWORD)
    {
        Playback* self = s_current;
        // Playbacks can nest, and a tick for an outer one must not resume the inner script.
        if (!self || timer != self->m_timer)
            return;
        if (!self->m_dialog)
            self->m_dialog = self->NewDialog();
        if (!self->m_dialog)
            return;

        // Windows timers repeat, so this one ends here: each wait sets its own, and one tick gives
        // one turn.
        KillTimer(nullptr, std::exchange(self->m_timer, 0));
        self->m_loop = GetCurrentFiber();
        SwitchToFiber(self->m_fiber);
    }

    static void CALLBACK Play(void* context)
    {
        auto& self = *static_cast<Playback*>(context);
        try
        {
            DialogDriver driver(self.m_dialog);
            self.m_script(driver);
        }
        catch (...)
        {
            self.m_failure = std::current_exception();
        }
        // Runs after a failure too, because a modal dialog left open would keep the opening call
        // from returning.
        self.CancelOpenDialogs();
        self.m_finished = true;
        // A fiber procedure that returned would end the thread, so the last act is a switch.
        SwitchToFiber(self.m_loop);
    }

    void CancelOpenDialogs() const
    {
        while (const HWND dialog = NewDialog())
        {
            // Posted, so that the dialog's own loop handles it during the yield. Nested dialogs go
            // one by one from the front.
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            YieldUntilIdle();
        }
    }

    // A timer procedure gets no context, so it finds the running playback here.
    static inline Playback* s_current = nullptr;

    const DialogDriver::Script& m_script;
    HWND m_earlier;
    Playback* m_outer;
    bool m_converted;
    void* m_fiber;
    void* m_loop = nullptr; ///< The fiber of the message loop, while the script has the turn.
    UINT_PTR m_timer = 0;
    HWND m_dialog = nullptr;
    bool m_finished = false;
    std::exception_ptr m_failure;
};

/// The width that a button of this style keeps for itself beside its text.
int ButtonMargin(DWORD style)
{
    constexpr int kFrame = 6;
    constexpr int kMarkOrGroupFrame = 17;
    return (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON ? kFrame : kMarkOrGroupFrame;
}

bool IsClipped(HWND control)
{
    const DWORD style = GetWindowLongW(control, GWL_STYLE);
    const bool isButton = ClassOf(control) == WC_BUTTONW;
    const std::wstring text = TextOf(control);
    if (text.empty() || (!isButton && ClassOf(control) != WC_STATICW))
        return false;

    const CRect room = ClientRect(control) - CRect(0, 0, isButton ? ButtonMargin(style) : 0, 0);
    const bool wraps = isButton ? (style & BS_MULTILINE) != 0 : (style & SS_TYPEMASK) <= SS_RIGHT;
    Canvas canvas(1, 1);
    const CSelectGuard font(canvas.Dc(), reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    CRect needed = room;
    // DT_CALCRECT draws nothing but fits the rectangle to the text. Broken at words, a long text
    // makes it higher; on a single line, wider.
    canvas.Dc().DrawText(text, needed, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    return needed.Width() > room.Width() || needed.Height() > room.Height();
}
} // namespace

void DialogDriver::Run(const std::function<void()>& open, const Script& script)
{
    // Made before the call, because a modal dialog returns only when it has closed and the script
    // has to play meanwhile.
    Playback playback(script);
    open();
    playback.Finish();
}

HWND DialogDriver::Front()
{
    const std::vector<HWND> windows = ThreadWindows();
    const auto found = std::ranges::find_if(windows, [](HWND window) {
        // A modal dialog disables its owner, so an owner behind it is passed over.
        return IsWindowVisible(window) && IsWindowEnabled(window) && ClassOf(window) == kDialogClass;
    });
    return found == windows.end() ? nullptr : *found;
}

void DialogDriver::Settle()
{
    if (Playback::YieldUntilIdle())
        return;

    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
    // Windows hands out WM_TIMER only when no other message waits, so this timer's tick means that
    // the queue has run dry. Ticks of other timers don't end the wait.
    for (MSG message{}; message.message != WM_TIMER || message.hwnd || message.wParam != timer;)
        message = PumpOneMessage();
    KillTimer(nullptr, timer);
}

std::wstring DialogDriver::Caption() const
{
    return TextOf(m_dialog);
}

HWND DialogDriver::Find(int id) const
{
    const std::vector<HWND> controls = VisibleControls(m_dialog);
    const auto found = std::ranges::find(controls, id, GetDlgCtrlID);
    return found == controls.end() ? nullptr : *found;
}

HWND DialogDriver::Control(int id) const
{
    if (const HWND control = Find(id))
        return control;
    throw std::runtime_error("the dialog shows no control " + std::to_string(id));
}

HWND DialogDriver::TabControl() const
{
    const std::vector<HWND> controls = VisibleControls(m_dialog);
    const auto found = std::ranges::find(controls, WC_TABCONTROLW, ClassOf);
    if (found == controls.end())
        throw std::runtime_error("the dialog shows no tabs");
    return *found;
}

std::wstring DialogDriver::Text(int id) const
{
    return TextOf(Control(id));
}

bool DialogDriver::IsChecked(int id) const
{
    return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool DialogDriver::IsEnabled(int id) const
{
    return IsWindowEnabled(Control(id));
}

int DialogDriver::Selection(int id) const
{
    const HWND list = Control(id);
    return static_cast<int>(SendMessageW(list, ClassOf(list) == WC_COMBOBOXW ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

std::vector<std::wstring> DialogDriver::TabCaptions() const
{
    const HWND tabs = TabControl();
    std::vector<std::wstring> captions;
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index)
    {
        wchar_t caption[kLongestName]{};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = kLongestName;
        SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        // The control may point pszText at its own text instead of filling the buffer.
        captions.emplace_back(item.pszText);
    }
    return captions;
}

int DialogDriver::FocusedControl()
{
    const HWND focus = GetFocus();
    // The focus of an editable combo box lies in its inner edit control, so the parent's id is
    // given.
    return GetDlgCtrlID(ClassOf(GetParent(focus)) == WC_COMBOBOXW ? GetParent(focus) : focus);
}

void DialogDriver::Click(int id) const
{
    const HWND control = Control(id);
    ClickAt(control, ClientRect(control).CenterPoint());
}

void DialogDriver::ClickAt(HWND window, CPoint point)
{
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
    {
        mouse_event(button, 0, 0, 0, 0);
        Settle();
    }
}

void DialogDriver::SelectTab(int index) const
{
    CRect tab;
    SendMessageW(TabControl(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
    ClickAt(TabControl(), tab.CenterPoint());
}

void DialogDriver::Choose(int id, int index) const
{
    static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
    const HWND list = Control(id);
    SetFocus(list);
    SendMessageW(list, ClassOf(list) == WC_COMBOBOXW ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    // Setting a selection by message notifies nobody, so the parent is told here as if the user
    // had chosen.
    PostMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Settle();
}

void DialogDriver::Type(int id, std::wstring_view text) const
{
    SetFocus(Control(id));
    // A combo box passes the focus on to its edit control, so the target is asked for.
    const HWND edit = GetFocus();
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // The old text is selected and the first character replaces it; an empty text has none, so the
    // selection is cleared instead.
    if (text.empty())
        SendMessageW(edit, WM_CLEAR, 0, 0);
    for (const wchar_t character : text)
        SendMessageW(edit, WM_CHAR, character, 0);
    Settle();
}

void DialogDriver::PressKey(BYTE key, BYTE modifier)
{
    if (modifier)
        keybd_event(modifier, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (modifier)
        keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
    Settle();
}

std::vector<std::wstring> DialogDriver::ClippedTexts() const
{
    std::vector<std::wstring> clipped;
    for (const HWND control : VisibleControls(m_dialog))
    {
        if (IsClipped(control))
            clipped.push_back(std::to_wstring(GetDlgCtrlID(control)) + L": " + TextOf(control));
    }
    return clipped;
}

void DialogDriver::Photograph(LANGID language, std::wstring_view name) const
{
    // Tests run in build/<target>/bin.
    const std::filesystem::path folder = std::filesystem::path(L"../../screenshots") / std::to_wstring(language);
    Settle();
    // A picture that cannot be saved fails the test but lets it go on.
    EXPECT_TRUE(Canvas::Screenshot(m_dialog).SavePng(folder / (std::wstring(name) + L".png")));
}
