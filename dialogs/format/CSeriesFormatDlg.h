#pragma once

#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CTabPointPattern;

/// Formats the line and the markers of a line series, one of its points or its legend symbol.
class CSeriesFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CSeriesFormatDlg)

public:
    explicit CSeriesFormatDlg(CWnd* parent);

    tagPATTERNPROPERTY m_pattern;
    CString m_strCaption;      ///< Starts as the caption for a whole series.
    COLORREF m_crAutoFill = 0; ///< The colour in which the preview shows an automatic line and marker.

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CTabPointPattern* m_pPointPage = nullptr;
};
