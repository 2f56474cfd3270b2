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
    bool IsPicking() const { return m_pActivePicker != nullptr; }
    /// Collapses the sheet for a picker; while it is collapsed, restores it whatever the index.
    void TogglePicker(int index);
    /// Also ends picking.
    void CommitEdits() override;

protected:
    CRangePickerDlg(CChart& chart, UINT templateId, UINT captionId);

    /// Takes the text of a range edit into the working copy; false when it is refused.
    virtual bool OnRangeEdited(const CString& text, int editId) = 0;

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

    DECLARE_MESSAGE_MAP()

private:
    struct Picker
    {
        int editId = 0;
        CString rememberedText;
        CCJFlatButton button;
    };

    void BeginPicking(Picker& picker);
    void EndPicking();
    void Collapse(Picker& picker);
    void Restore(Picker& picker);
    void PlacePicker(Picker& picker, const CRect& editRect);
    void ShowOtherControls(const Picker& picker, bool show);
    void ApplyPickedRange(const Picker& picker);

    HWND m_hWndHost; ///< Null for a chart without a host object, which cannot pick.
    std::vector<std::unique_ptr<Picker>> m_pickers;
    Picker* m_pActivePicker = nullptr; ///< The one that has collapsed the sheet.

    // Where the windows were before the sheet collapsed, each in the coordinates in which it is moved.
    CRect m_rcSavedSheet;
    CRect m_rcSavedPage;
    CRect m_rcSavedEdit;
};
