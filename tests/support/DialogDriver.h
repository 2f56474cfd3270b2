#pragma once

#include "classlib/base/CRect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Operates a dialog or property sheet as a user would. Every action returns once the thread has dealt with all that it
/// caused. Controls are named by id, and are looked for among the visible ones, on any page.
class DialogDriver
{
public:
    using Script = std::function<void(DialogDriver&)>;

    /// Calls `open`, which blocks in a modal dialog, and plays the script once that is up and idle. The script runs in
    /// a fiber that yields to the dialog's own message loop, so it reads straight on, even through a message box. A
    /// dialog that the script leaves open is cancelled. Fails the test if no dialog appears.
    static void Run(const std::function<void()>& open, const Script& script);

    /// For a modeless dialog, or for what Front gives.
    explicit DialogDriver(HWND dialog) : m_dialog(dialog) {}

    /// The thread's foremost dialog that takes input, such as a message box; null if there is none.
    static HWND Front();
    /// Returns when the thread has no input, posted message or painting left.
    static void Settle();

    HWND Window() const { return m_dialog; }
    bool IsOpen() const { return IsWindowVisible(m_dialog); }
    std::wstring Caption() const;

    /// Null if no such control is visible. All other members throw then.
    HWND Find(int id) const;
    std::wstring Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    /// Of a combo box or a list box.
    int Selection(int id) const;
    std::vector<std::wstring> TabCaptions() const;
    /// The id of the control that has the focus, or of the combo box whose edit field has it.
    static int FocusedControl();

    /// With the real mouse, in the middle of the control.
    void Click(int id) const;
    /// Likewise at a point of a window's client area.
    static void ClickAt(HWND window, CPoint point);
    void SelectTab(int index) const;
    /// Focuses a combo box or a list box and picks an item.
    void Choose(int id, int index) const;
    /// Focuses an edit or a combo box and types over its text.
    void Type(int id, std::wstring_view text) const;
    /// With the real keyboard; `modifier` is a key, such as VK_SHIFT or VK_MENU, held meanwhile.
    static void PressKey(BYTE key, BYTE modifier = 0);

    /// The visible labels and buttons whose text does not fit, each as "id: text".
    std::vector<std::wstring> ClippedTexts() const;
    /// Leaves a picture as screenshots/<language>/<name>.png in the build folder.
    void Photograph(LANGID language, std::wstring_view name) const;

private:
    HWND Control(int id) const;
    HWND TabControl() const;

    HWND m_dialog;
};
