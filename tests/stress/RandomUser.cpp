/*
 * Plays a user at mouse and keyboard, and lets RandomHost act in between, even in the middle of a
 * drag or under an open menu or dialog. Play sends real input one step at a time: it first
 * observes what the last step did, then acts on whatever is open, and when the steps are used up
 * it closes things until nothing modal is left. Rush posts whole gestures to the chart window
 * instead and empties the queue after each. The place of the last press, the drag under way and
 * the held button are remembered from step to step.
 */
#include "tests/stress/RandomUser.h"

#include "classlib/window/ExceptionBoundary.h"
#include "classlib/window/MessageLoop.h"
#include "resources/ResourceIds.h"
#include "tests/stress/Aim.h"
#include "tests/stress/Journal.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/WindowQueries.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
/// On the screen, clear of the host.
constexpr CPoint kParkingPlace{845, 200};

std::string Describe(const char* action, CPoint point)
{
    return std::string(action) + " at " + std::to_string(point.x) + ", " + std::to_string(point.y);
}

/// Only English captions are counted, to keep the tally short.
void ReachedCaption(const char* group, std::wstring text)
{
    // Cuts a mnemonic in brackets and all behind it: "Font(&F)..." counts as "Font", while "&Font"
    // stays as it is.
    if (const size_t mnemonic = text.find(L"(&"); mnemonic != text.npos)
        text.erase(mnemonic);
    if (!text.empty() && std::ranges::all_of(text, [](wchar_t character) { return character <= L'~'; }))
        journal::Reached(group, Utf8(text));
}

std::wstring PageCaption(HWND dialog)
{
    const HWND tabs = FindWindowExW(dialog, nullptr, WC_TABCONTROLW, nullptr);
    const int page = TabCtrl_GetCurSel(tabs);
    // Without a selection the page is -1, which would make at throw.
    return tabs && IsWindowVisible(tabs) && page >= 0 ? DialogDriver(dialog).TabCaptions().at(page) : L"";
}

bool IsFileDialog(HWND dialog)
{
    // Told by the shell's folder view, which sits directly in the dialog.
    return FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr) != nullptr;
}

/// A modal dialog disables its owner. A modeless sheet may say in one why it refuses a text, outside any export.
bool IsModal(HWND dialog)
{
    const HWND owner = GetWindow(dialog, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

bool IsCancel(int id)
{
    return id == IDCANCEL || id == IDC_WIZ_CANCEL;
}

void PointInto(HWND window, Dice& dice)
{
    CRect area = ClientRect(window);
    // For a tab control, aims at one of its tabs, as the area below them would switch no page.
    if (ClassOf(window) == WC_TABCONTROLW)
        TabCtrl_GetItemRect(window, dice.Below(TabCtrl_GetItemCount(window)), &area);
    InputDriver(window).SendMove(dice.PointIn(area));
}

void Click()
{
    // Both go out in one call, so no other step can come between them; Press is for holding the
    // button.
    InputDriver::SendButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
}
} // namespace

RandomUser::RandomUser(TestHost& host, RandomHost& program, Dice& dice)
    : m_host(host), m_program(program), m_dice(dice), m_input(host.ChartWindow())
{
}

void RandomUser::Play(int steps)
{
    InputDriver::Repeat([&] {
        // Only LeaveModalLoop clears this, so the passes go on until it finds nothing left to
        // close.
        bool more = true;
        AfxCatchAll([&] {
            // Comes first, so that the effects of the last step are judged before the next one
            // changes the state.
            Observe();
            if (steps-- > 0)
                Act();
            else
                more = LeaveModalLoop();
        });
        return more;
    });
}

void RandomUser::Rush(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        if (m_host.ChartCount() == 0)
            m_program.AddChart();
        while (m_dice.OneIn(3))
            m_program.Act();
        // Windows hands out WM_PAINT after posted messages, so the press can meet a chart that the
        // actions above have changed but nobody has redrawn.
        PostGesture();
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            AfxDispatchMessage(message);
        Observe();
    }
}

void RandomUser::PostGesture()
{
    m_press = Aim(m_host, m_dice, m_press);
    CPoint release = m_press;
    if (m_dice.OneIn(2))
    {
        // Noted before the messages are handled, because Observe passes it on to judge the writes
        // that they cause.
        m_drag = Drag{m_press};
        release = m_dice.Near(m_press, m_dice.Pick({10, 60, 900}));
    }
    journal::Step(Describe("press", m_press) + Describe(", release", release));
    PostMessageW(m_host.ChartWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(m_press.x, m_press.y));
    PostMessageW(m_host.ChartWindow(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(release.x, release.y));
    PostMessageW(m_host.ChartWindow(), WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
}

void RandomUser::Observe()
{
    // Taking the list out leaves an empty one behind, so each message is counted once.
    for (const HostMessage& heard : std::exchange(m_host.messages, {}))
    {
        static const std::map<UINT, const char*> kNames = {{WM_CHART_SELECTCELL, "point selected"},
                                                           {WM_CHART_SELECTRANGE, "series selected"},
                                                           {WM_CHART_TRACKING, "chart tracked"},
                                                           {WM_RANGEPICK_BEGIN, "picking begun"},
                                                           {WM_RANGEPICK_END, "picking ended"}};
        // A message missing from the table makes at throw, so a new host message needs a name
        // above.
        journal::Reached("heard", kNames.at(heard.message));
    }
    if (!std::exchange(m_host.book.pictures, {}).empty())
        journal::Reached("heard", "picture saved");
    // Has to come before the reset below, as it needs the drag that led to the writes.
    CheckWrites(m_host, m_drag);
    // A menu that interrupts a drag keeps it from ending.
    if (!m_holding && !InputDriver::OpenMenu())
        m_drag.reset();
}

// Serves whatever would get the input now, so the order of the tests matters. A menu comes before
// a held button because it can open in mid-drag. The held button comes before the capture because
// the chart window captures the mouse in a drag, which would otherwise pass for a palette.
void RandomUser::Act()
{
    const HWND dialog = DialogDriver::Front();
    if (const HMENU menu = InputDriver::OpenMenu())
    {
        UseMenu(menu);
    }
    else if (m_holding)
    {
        ContinueDrag();
    }
    else if (const HWND popup = GetCapture())
    {
        journal::Reached("steps in", "palette or list");
        m_dice.OneIn(4) ? PressKey({VK_ESCAPE, VK_RETURN, VK_DOWN, VK_RIGHT, VK_TAB}) : UseControl(popup);
    }
    else if (dialog && (m_host.IsForwarding() || !m_dice.OneIn(6)))
    {
        // Beside a modeless sheet one step in six passes it by and can reach the charts; while the
        // host is forwarding none does.
        UseDialog(dialog);
    }
    else if (const HWND editor = TitleEditor(); editor && !m_dice.OneIn(4))
    {
        UseEditor(editor);
    }
    else
    {
        UseCharts();
    }
}

/// False when there is none. It counts no step, so that a loop which cannot be left shows as a hang.
bool RandomUser::LeaveModalLoop()
{
    // Undoes one thing for each call. With a menu open in mid-drag, the first call sends Escape,
    // the next releases the button, and the last finds nothing and returns false.
    if (m_holding && !InputDriver::OpenMenu())
        Release();
    else if (InputDriver::OpenMenu() || GetCapture())
        InputDriver::SendKey(VK_ESCAPE);
    else if (const HWND front = DialogDriver::Front(); front && (m_host.IsForwarding() || IsModal(front)))
        PostMessageW(front, WM_COMMAND, IDCANCEL, 0);
    else
        return false;
    return true;
}

void RandomUser::UseCharts()
{
    // Each chance below applies only to what the earlier ones let through. With three charts or
    // more, about 72 steps in 100 get as far as PressOnChart.
    if (m_host.ChartCount() == 0 || (m_host.ChartCount() < 3 && m_dice.OneIn(60)))
    {
        m_program.AddChart();
        if (m_dice.OneIn(3))
            ChartGuide(m_host.sheet, m_host.doc);
    }
    else if (m_dice.OneIn(200))
    {
        m_program.Destroy();
    }
    else if (m_dice.OneIn(5))
    {
        m_program.Act();
    }
    else if (m_dice.OneIn(40))
    {
        PressKey({VK_DELETE, VK_ESCAPE, VK_RETURN, VK_TAB});
    }
    else if (m_dice.OneIn(15))
    {
        // As from a host's own menu or accelerator, whether or not it fits the selection.
        const int command = m_dice.Between(ID_FORMAT_CHARTAREA, ID_CHART_OPTIONS);
        journal::Step("command " + std::to_string(command));
        // Posted, so that this step returns first. If it were sent, a modal dialog that it opens
        // would keep the step from ending.
        PostMessageW(m_host.ChartWindow(), WM_COMMAND, command, 0);
    }
    else
    {
        PressOnChart();
    }
}

void RandomUser::PressOnChart()
{
    m_press = Aim(m_host, m_dice, m_press);
    // Real input goes to the window under the cursor, so the chart has to be uncovered before any
    // button is sent.
    PointAt(m_press);
    switch (m_dice.Below(8))
    {
    case 0:
        journal::Step(Describe("double-click", m_press));
        return InputDriver::SendDoubleClick();
    case 1:
    case 2:
        journal::Step(Describe("right-click", m_press));
        return InputDriver::SendRightClick();
    case 3:
    case 4:
        journal::Step(Describe("press", m_press));
        // Leaves the button down, so the next steps go to ContinueDrag.
        return Press();
    default:
        journal::Step(Describe("click", m_press));
        return Click();
    }
}

void RandomUser::ContinueDrag()
{
    if (m_dice.OneIn(12))
        return PressKey({VK_ESCAPE, VK_DELETE});
    if (m_dice.OneIn(8))
        return m_program.Act();

    CPoint cursor;
    GetCursorPos(&cursor);
    cursor = m_dice.Near(cursor, m_dice.Pick({1, 10, 40, 40, 150, 900}));
    journal::Step(Describe("drag to the screen", cursor));
    SetCursorPos(cursor.x, cursor.y);
    // A press becomes a drag only if the chart window has taken the capture. The start is the
    // place of the press, not of this move.
    if (!m_drag && GetCapture() == m_host.ChartWindow())
        m_drag = Drag{m_press};
    if (m_drag && m_dice.OneIn(20))
    {
        // Marked before the click is sent, so that whatever the click sets off is already judged
        // as part of an interrupted drag.
        m_drag->interrupted = true;
        InputDriver::SendRightClick();
    }
    else if (!m_dice.OneIn(3))
    {
        // Follows two moves in three; otherwise the button stays down and the next step moves on
        // from here.
        Release();
    }
}

void RandomUser::UseMenu(HMENU menu)
{
    if (m_host.IsForwarding() && m_dice.OneIn(10))
        return m_program.Act();

    int item = m_dice.Below(GetMenuItemCount(menu));
    // A separator cannot be chosen, so the item above it is taken: 4 becomes 3.
    if (GetMenuState(menu, item, MF_BYPOSITION) & MF_SEPARATOR)
        item = std::max(0, item - 1);
    else if (m_dice.OneIn(3))
        item = 0; // The last item mostly takes a part away, which leaves less to do.
    // A choice in mid-drag could delete the series before its writes are judged, and one from an edit control's own
    // menu would bring in the clipboard, which outlives the round.
    wchar_t text[MAX_PATH]{};
    // The text is fetched last, so it is filled by the time the tests let the choice through.
    if (m_drag || !m_host.IsForwarding() || GetMenuItemID(menu, item) < ID_FORMAT_CHARTAREA ||
        !GetMenuStringW(menu, item, text, MAX_PATH, MF_BYPOSITION))
        return PressKey({VK_ESCAPE});

    journal::Step("choose " + Utf8(text));
    ReachedCaption("menu items", text);
    InputDriver::PointAtItem(menu, GetMenuItemID(menu, item));
    Click();
}

void RandomUser::UseDialog(HWND dialog)
{
    if (IsFileDialog(dialog))
        return UseFileDialog(dialog);
    ReachedCaption("steps in", TextOf(dialog));
    ReachedCaption("pages", PageCaption(dialog));
    // True means that the step is used up. The dialog may be gone by then, so its handle is not
    // touched again.
    if (IsInterrupted(m_host.RangeEdit() ? "range picker" : "sheet or wizard"))
        return;
    // Answers a range picker as a host would after its user has marked cells.
    if (m_host.RangeEdit() && m_dice.OneIn(2))
    {
        const std::wstring reference = m_dice.Reference();
        journal::Step("pick " + Utf8(reference));
        m_host.PickRange(reference.c_str());
        return;
    }

    if (const HWND control = ChooseControl(dialog); control && !m_dice.OneIn(8))
        UseControl(control);
    else
        PressKey({VK_TAB, VK_TAB, VK_DOWN, VK_UP, VK_RIGHT, VK_END, VK_SPACE, VK_RETURN, VK_RETURN, VK_ESCAPE});
}

/// Favours the controls that lead further, or the later pages and steps would seldom be seen.
HWND RandomUser::ChooseControl(HWND dialog)
{
    constexpr int kFavoured = 3;
    std::vector<HWND> choices;
    for (const HWND control : VisibleControls(dialog))
    {
        const std::wstring kind = ClassOf(control);
        const int id = GetDlgCtrlID(control);
        // Leaves out what cannot be used, pages nested in the dialog, which have its class, and
        // half of the time the buttons that would end it.
        if (!IsWindowEnabled(control) || kind == WC_STATICW || kind == ClassOf(dialog) ||
            (IsCancel(id) && m_dice.OneIn(2)))
            continue;
        const bool leadsOn = kind == WC_TABCONTROLW || id == IDC_WIZ_NEXT || (id == IDOK && m_host.IsForwarding());
        // Favoured controls are entered several times. Five plain controls and a Next button make
        // 8 entries, 3 of them for Next.
        choices.insert(choices.end(), leadsOn ? kFavoured : 1, control);
    }
    return choices.empty() ? nullptr : m_dice.PickFrom(choices);
}

void RandomUser::UseControl(HWND control)
{
    const std::wstring kind = ClassOf(control);
    // Finds the edit control inside a compound one, such as a combo box, so that it gets typed
    // text too.
    const HWND edit = kind == WC_EDITW ? control : FindWindowExW(control, nullptr, WC_EDITW, nullptr);
    if (edit && !m_dice.OneIn(4))
        return TypeInto(edit);

    journal::Step("click " + Utf8(kind + L' ' + TextOf(control)) + ' ' + std::to_string(GetDlgCtrlID(control)));
    PointInto(control, m_dice);
    if (m_dice.OneIn(10))
        Press();
    else if (m_dice.OneIn(10))
        InputDriver::SendDoubleClick();
    else
        Click();
}

/// Only answers it: its controls are the platform's, and work on real files.
void RandomUser::UseFileDialog(HWND dialog)
{
    journal::Step("answer the file dialog");
    SetWindowTextW(GetFocus(), L"picture");
    PostMessageW(dialog, WM_COMMAND, m_dice.Pick({IDOK, IDCANCEL}), 0);
}

void RandomUser::UseEditor(HWND editor)
{
    journal::Reached("steps in", "title editor");
    if (IsInterrupted("title editor"))
        return;
    if (m_dice.OneIn(2))
        TypeInto(editor);
    else
        PressKey({VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE, VK_TAB, VK_HOME, 'A'});
}

bool RandomUser::IsInterrupted(const char* open)
{
    if (!m_dice.OneIn(8))
        return false;
    // While the host is forwarding only an action follows, since the document is in use further up
    // the stack. Otherwise one interruption in five destroys something.
    if (m_host.IsForwarding() || !m_dice.OneIn(5))
    {
        m_program.Act();
        return true;
    }
    journal::Reached("destroyed under", open);
    m_program.Destroy();
    return true;
}

/// Pushes aside the sheets that cover the point.
void RandomUser::PointAt(CPoint point)
{
    for (const HWND window : ThreadWindows())
    {
        if (window != m_host.TopWindow() && IsWindowVisible(window))
            SetWindowPos(window, nullptr, kParkingPlace.x, kParkingPlace.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_input.SendMove(point);
}

void RandomUser::Press()
{
    InputDriver::SendButtons(MOUSEEVENTF_LEFTDOWN);
    // Steers Act and LeaveModalLoop until Release clears it, so the button should go down and up
    // only through this pair or in a complete click.
    m_holding = true;
}

void RandomUser::Release()
{
    InputDriver::SendButtons(MOUSEEVENTF_LEFTUP);
    m_holding = false;
}

void RandomUser::PressKey(std::initializer_list<int> keys)
{
    const int key = m_dice.Pick(keys);
    journal::Step("key " + std::to_string(key));
    // Only Tab gets a modifier, to go backwards or to change pages.
    InputDriver::SendKey(static_cast<BYTE>(key), key == VK_TAB ? m_dice.Pick<BYTE>({0, VK_SHIFT, VK_CONTROL}) : 0);
}

void RandomUser::TypeInto(HWND edit)
{
    const std::wstring text =
        m_dice.Pick({m_dice.Text(), m_dice.Reference(), m_dice.Reference(), FakeWorkbook::Value(m_dice.Number()).text});
    journal::Step("type into " + std::to_string(GetDlgCtrlID(edit)) + ": " + Utf8(text));
    SetFocus(edit);
    // Selects everything, so that the text replaces the old one instead of going in at the caret.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

HWND RandomUser::TitleEditor() const
{
    // The editor is the only child looked for; null means that no title is being edited, and Act
    // goes on to the charts.
    return GetWindow(m_host.ChartWindow(), GW_CHILD);
}
