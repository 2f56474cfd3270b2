#pragma once

#include "classlib/window/CDialog.h"

/// The row of buttons at the bottom of a CChartSheet: Cancel, Back, Next and Finish in the wizard, else OK and Cancel.
/// Their commands go to the sheet.
class CWizBar : public CDialog
{
    DECLARE_DYNAMIC(CWizBar)

public:
    /// Creates the bar, still hidden, as a child of the sheet.
    bool CreateBar(CWnd& sheet, bool wizardForm);
    /// Shows the bar in a rectangle of the sheet, the buttons keeping their distance from its right edge.
    void LayoutButtons(const CRect& strip);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void SetButtonTexts(bool wizardForm);
};
