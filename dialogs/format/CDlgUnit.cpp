/*
 * Shows a power of ten as a written-out factor and turns a typed factor back into an exponent.
 * OnOKButton compares the edit with the text first shown, so an untouched factor keeps its
 * exponent even if it is negative or too large for an int.
 */
#include "dialogs/format/CDlgUnit.h"

#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cwchar>
#include <limits>

namespace
{
constexpr ControlLabel kLabels[] = {{IDC_UNIT_LABEL, IDS_DISPLAY_UNIT}, {IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}};
constexpr int kBase = 10;

/// The whole part of the power of ten, written out, so that it is true beyond 32 bits as well.
CString FactorText(int exponent)
{
    // For -2 the factor is 0.01, whose whole part is 0.
    if (exponent < 0)
        return L"0";
    return L'1' + CString(L'0', std::min(exponent, std::numeric_limits<double>::max_exponent10));
}

int ParseFactor(const CString& text)
{
    // Text without a leading number gives 0, which OnOKButton refuses; a number too large for a
    // long gives the largest long.
    return std::wcstol(text, nullptr, kBase);
}

int ExponentOf(int factor)
{
    // 2500 shrinks to 250, 25 and 2 in three steps, so the exponent is 3.
    int exponent = 0;
    for (; factor >= kBase; factor /= kBase)
        ++exponent;
    return exponent;
}
} // namespace

IMPLEMENT_DYNAMIC(CDlgUnit, CDialog)

BEGIN_MESSAGE_MAP(CDlgUnit, CDialog)
    ON_COMMAND(IDOK, &CDlgUnit::OnOKButton)
END_MESSAGE_MAP()

CDlgUnit::CDlgUnit(CWnd* parent, int exponent)
    : CDialog(IDD_UNIT, parent), m_nUnit(ParseFactor(FactorText(exponent))), m_nExponent(exponent)
{
}

BOOL CDlgUnit::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadLabels();
    SetDlgItemText(IDC_UNIT, FactorText(m_nExponent));
    return TRUE;
}

void CDlgUnit::LoadLabels()
{
    SetWindowText(LoadText(IDS_UNIT));
    SetControlLabels(*this, kLabels);
}

void CDlgUnit::OnOKButton()
{
    if (const CString text = GetDlgItemText(IDC_UNIT); text != FactorText(m_nExponent))
    {
        const int factor = ParseFactor(text);
        if (factor < 1) // no power of ten lies at or below it
        {
            MessageBeep(MB_ICONWARNING);
            GotoDlgCtrl(GetDlgItem(IDC_UNIT));
            return;
        }
        m_nUnit = factor;
        m_nExponent = ExponentOf(factor);
    }
    OnOK();
}
