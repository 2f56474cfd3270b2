#pragma once

#include "dialogs/wizard/CChartSheetBase.h"
#include "dialogs/wizard/CWizBar.h"

class CPropSheetGroup;

/// A modeless sheet with a button bar of its own: the source-data sheet, or one step of the wizard. It belongs
/// to its chart or to the chart's wizard; destroying the object closes the window without applying anything.
///
/// Every button ends the sheet. So a click only posts a request, which is carried out once the button, the bar and the
/// common control have all returned.
class CChartSheet : public CChartSheetBase
{
    DECLARE_DYNAMIC(CChartSheet)

public:
    CChartSheet(LPCTSTR caption, CChart& chart);
    ~CChartSheet() override;

    /// Creates the window, still hidden, with OK and Cancel. False when it cannot be made.
    bool CreateModeless(CWnd* parent);
    /// The same with the buttons of the wizard's current step.
    bool CreateWizard(CPropSheetGroup& wizard);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose();
    LRESULT OnRequest(WPARAM button, LPARAM);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    bool AddBar();
    /// The button that Enter stands for.
    int DefaultButton() const;
    void PressEnter();
    void CarryOut(int button);

    CPropSheetGroup* m_pWizard = nullptr; ///< Null for the source-data sheet.
    CWizBar m_bar;
    bool m_bOpen = false; ///< From the end of creation to the start of destruction.
};
