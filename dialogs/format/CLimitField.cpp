#include "dialogs/format/CLimitField.h"

#include "classlib/window/CWnd.h"

#include <cmath>
#include <cwchar>

namespace
{
/// Text that is no finite number reads as 0.
double ParseLimit(const CString& text)
{
    const double value = std::wcstod(text, nullptr);
    return std::isfinite(value) ? value : 0;
}
} // namespace

void CLimitField::Show()
{
    m_page.CheckDlgButton(m_nCheckBox, m_bFixed);
    m_page.GetDlgItem(m_nEdit)->EnableWindow(m_bFixed);
    if (!m_bFixed)
        return;

    m_dShown = m_dValue;
    m_strShown.Format(L"%f", m_dValue);
    m_page.SetDlgItemText(m_nEdit, m_strShown);
}

void CLimitField::Read()
{
    CWnd& edit = *m_page.GetDlgItem(m_nEdit);
    m_bFixed = m_page.IsDlgButtonChecked(m_nCheckBox);
    edit.EnableWindow(m_bFixed);
    if (!m_bFixed)
        return;

    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(EM_SCROLLCARET);
    const CString text = edit.GetWindowText();
    m_dValue = text == m_strShown ? m_dShown : ParseLimit(text);
}
