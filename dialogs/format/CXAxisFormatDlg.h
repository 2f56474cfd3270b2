#pragma once

#include "core/model/FontProperty.h"
#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CChartData;
class CNewFontDlg;
class CTabAxisPattern;

/// Formats either axis: its line, its font and the fixed limits of the value axis.
class CXAxisFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CXAxisFormatDlg)

public:
    explicit CXAxisFormatDlg(CWnd* parent);

    CChartData* m_pData = nullptr; ///< Required: the fixed limits are read from it, and written to it on OK.
    tagPATTERNPROPERTY m_pattern;
    tagFONTPROPERTY m_font; ///< Its text serves only as the sample.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CTabAxisPattern* m_pAxisPage = nullptr;
    CNewFontDlg* m_pFontPage = nullptr;
};
