#pragma once

#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CPatternDlg;

/// Formats the plot area.
class CDrawPtnFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CDrawPtnFormatDlg)

public:
    explicit CDrawPtnFormatDlg(CWnd* parent);

    tagPATTERNPROPERTY m_pattern;
    CString m_strCaption;                          ///< Empty leaves the template's caption.
    COLORREF m_crAutoFill = RGB(0xE0, 0xE0, 0xE0); ///< The colour in which the preview shows an automatic fill.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CPatternDlg* m_pPatternPage = nullptr;
};
