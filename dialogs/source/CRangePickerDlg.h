#pragma once

#include "controls/CCJFlatButton.h"
#include "dialogs/options/CChartPropPage.h"

#include <memory>
#include <vector>

/// A page with edits for cell references, each with a picker button. The button collapses the whole sheet to a strip
/// that holds only its edit, into which the host writes the cells that the user selects; a second click restores it.
///
/// The host may do anything while it is told that picking begins or ends, even destroy the chart and with it this page.
class CRangePickerDlg : public CChartPropPage
{
    DECLARE_DYNAMIC(CRangePickerDlg)

public:
    /// What a page makes of the text of a range edit.
    enum class RangeVerdict
    {
        Taken,
        NotAReference,
        NoValues,
        NoName,
    };

    bool IsPicking() const { return m_pActivePicker != nullptr; }
    /// Collapses the sheet for a picker; while it is collapsed, restores it whatever the index.
    void TogglePicker(int index);
    /// Takes every text that the user has changed, and ends picking. A text that is refused is said at once, as
    /// leaving its edit says it: a message that says why, and the focus back in the edit.
    bool CommitEdits() override;

protected:
    CRangePickerDlg(CChart& chart, UINT templateId, UINT captionId);

    /// Takes the text of a range edit into the working copy. A text that is refused leaves the copy as it was.
    virtual RangeVerdict OnRangeEdited(const CString& text, int editId) = 0;
    /// Tells the user why something was refused. False when the page has gone meanwhile, as it does when the host
    /// destroys the chart while the message is up.
    bool Explain(UINT messageId);

    void AddPickerButton(int editId);
    void EnablePickers(bool enable);
    /// Puts a text that the working copy already holds into a range edit.
    void ShowRange(int editId, const CString& text);
    /// Notes that leaving the edit with this text in it needs no action.
    void RememberRange(int editId, const CString& text);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnClose();
    void OnDestroy();
    LRESULT OnRefocus(WPARAM editId, LPARAM messageId);

    DECLARE_MESSAGE_MAP()

private:
    struct Picker
    {
        int editId = 0;
        CString rememberedText;
        CCJFlatButton button;
    };

    void BeginPicking(Picker& picker);
    /// False when the picked text was refused.
    bool EndPicking();
    void Collapse(Picker& picker);
    void Restore(Picker& picker);
    void PlacePicker(Picker& picker, const CRect& editRect);
    void ShowOtherControls(const Picker& picker, bool show);
    Picker* FindPicker(int editId) const;
    /// Takes the text of an edit that differs from what the working copy holds.
    RangeVerdict TakeEdit(Picker& picker);
    /// Has the message said and the focus go back to the edit, once the thread has dealt with where it went.
    void Refuse(const Picker& picker, RangeVerdict verdict);
    /// Whether leaving an edit for this window must refuse its text, rather than leave that for later: not when the
    /// focus has left the sheet, or has gone to Cancel or to a picker.
    bool IsRefusedOnTheWayTo(HWND focus) const;

    HWND m_hWndHost; ///< Null for a chart without a host object, which cannot pick.
    std::vector<std::unique_ptr<Picker>> m_pickers;
    Picker* m_pActivePicker = nullptr; ///< The one that has collapsed the sheet.
    bool m_bRefusing = false;          ///< A refused edit waits for the focus to come back.

    // Where the windows were before the sheet collapsed, each in the coordinates in which it is moved.
    CRect m_rcSavedSheet;
    CRect m_rcSavedPage;
    CRect m_rcSavedEdit;
};
