/*
 * Declares a dialog around one pattern: the caller sets m_pattern before the page is made and
 * reads it after OK.
 */
#pragma once

#include "core/model/PatternProperty.h"
#include "dialogs/format/CTabbedFormatDlg.h"

class CTabGridPattern;

/// Formats the gridlines of an axis.
class CGridFormatDlg : public CTabbedFormatDlg
{
    DECLARE_DYNAMIC(CGridFormatDlg)

public:
    explicit CGridFormatDlg(CWnd* parent);

    tagPATTERNPROPERTY m_pattern;

protected:
    void AddPages() override;
    void OnOK() override;

private:
    CTabGridPattern* m_pLinePage = nullptr;
};
