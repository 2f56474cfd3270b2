#include "dialogs/format/CLimitField.h"

#include "classlib/window/CWnd.h"
#include "core/model/Numeric.h"

#include <cmath>
#include <cwchar>
#include <optional>

namespace
{
/// The edits show six decimals, or as many more as a value needs to show its first six digits.
constexpr int kLeastDecimals = 6;
/// Beyond these, the exponent form reads better.
constexpr int kMostDecimals = 15;

/// A limit as its edit shows it, so that different limits read differently.
CString LimitText(double value)
{
    const int decimals = CountDecimals(value);
    if (decimals > kMostDecimals)
        return FormatText(L"%g", value);
    return FormatText(L"%.*f", std::max(decimals, kLeastDecimals), value);
}

/// A finite number, with nothing but blanks around it.
std::optional<double> ParseLimit(const CString& text)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text, &end);
    const bool whole = end != text.GetString() && std::wcsspn(end, L" \t") == std::wcslen(end);
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
} // namespace

void CLimitField::Show()
{
    m_page.CheckDlgButton(m_nCheckBox, m_bFixed);
    m_page.GetDlgItem(m_nEdit)->EnableWindow(m_bFixed);
    if (!m_bFixed || m_bRefused) // a refused text stays to be mended
        return;

    m_dShown = m_dValue;
    m_strShown = LimitText(m_dValue);
    m_page.SetDlgItemText(m_nEdit, m_strShown);
}

void CLimitField::Read()
{
    CWnd& edit = *m_page.GetDlgItem(m_nEdit);
    m_bFixed = m_page.IsDlgButtonChecked(m_nCheckBox);
    edit.EnableWindow(m_bFixed);
    m_bRefused = false;
    if (!m_bFixed)
        return;

    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(EM_SCROLLCARET);
    const CString text = edit.GetWindowText();
    const std::optional<double> value = text == m_strShown ? m_dShown : ParseLimit(text);
    m_bRefused = !value;
    m_dValue = value.value_or(m_dValue);
}

void CLimitField::Focus() const
{
    CWnd& edit = *m_page.GetDlgItem(m_nEdit);
    edit.SetFocus();
    edit.SendMessage(EM_SETSEL, 0, -1);
}
