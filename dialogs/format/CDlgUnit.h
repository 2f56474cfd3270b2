#pragma once

#include "classlib/base/CString.h"
#include "classlib/window/CDialog.h"

/// Asks for the display unit of the value axis: the factor by which its labels are divided.
class CDlgUnit : public CDialog
{
    DECLARE_DYNAMIC(CDlgUnit)

public:
    /// Opens on the factor 10 to the power of `exponent`.
    CDlgUnit(CWnd* parent, int exponent);

    /// After IDOK: the power of ten at or below the typed factor, or the given exponent if the factor was left alone.
    int GetExponent() const { return m_nExponent; }

    int m_nUnit; ///< The factor, as far as 32 bits hold it.

protected:
    BOOL OnInitDialog() override;
    void OnOKButton();

    DECLARE_MESSAGE_MAP()

private:
    void LoadLabels();

    int m_nExponent;
};
