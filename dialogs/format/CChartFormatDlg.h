#pragma once

#include "core/model/FontProperty.h"
#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CNewFontDlg;
class CPatternDlg;

/// Formats a box that holds text: the chart area, the legend, a title or a data label.
class CChartFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CChartFormatDlg)

public:
    explicit CChartFormatDlg(CWnd* parent);

    tagPATTERNPROPERTY m_pattern;
    tagFONTPROPERTY m_font; ///< Its text serves only as the sample.
    CString m_strCaption;   ///< Empty leaves the template's caption.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CPatternDlg* m_pPatternPage = nullptr;
    CNewFontDlg* m_pFontPage = nullptr;
};
