#pragma once

#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CPatternDlg;

/// Formats a series that is drawn filled (columns, areas, slices), one of its points or its legend symbol.
class CLgSymbolFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CLgSymbolFormatDlg)

public:
    explicit CLgSymbolFormatDlg(CWnd* parent);

    tagPATTERNPROPERTY m_pattern;
    CString m_strCaption;      ///< Starts as the caption for a legend symbol.
    COLORREF m_crAutoFill = 0; ///< The colour in which the preview shows an automatic fill.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    void LoadButtonTexts();

    CPatternDlg* m_pPatternPage = nullptr;
};
