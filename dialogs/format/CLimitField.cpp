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
    EnableWindow(GetDlgItem(m_page.GetSafeHwnd(), m_nEdit), m_bFixed);
    if (!m_bFixed)
        return;

    m_dShown = m_dValue;
    m_strShown.Format(L"%f", m_dValue);
    m_page.SetDlgItemText(m_nEdit, m_strShown);
}

void CLimitField::Read()
{
    const HWND edit = GetDlgItem(m_page.GetSafeHwnd(), m_nEdit);
    m_bFixed = m_page.IsDlgButtonChecked(m_nCheckBox);
    EnableWindow(edit, m_bFixed);
    if (!m_bFixed)
        return;

    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    CString text;
    m_page.GetDlgItemText(m_nEdit, text);
    m_dValue = text == m_strShown ? m_dShown : ParseLimit(text);
}
