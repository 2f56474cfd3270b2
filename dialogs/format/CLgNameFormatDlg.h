#pragma once

#include "core/model/FontProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CNewFontDlg;

/// Formats the text of one legend entry.
class CLgNameFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CLgNameFormatDlg)

public:
    explicit CLgNameFormatDlg(CWnd* parent);

    tagFONTPROPERTY m_font; ///< Its text serves only as the sample.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CNewFontDlg* m_pFontPage = nullptr;
};
