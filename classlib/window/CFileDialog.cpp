#include "classlib/window/CFileDialog.h"

CFileDialog::CFileDialog(BOOL open, LPCWSTR defaultExtension, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent)
    : m_bOpen(open), m_strExtension(defaultExtension), m_strFilter(filter),
      m_strPath(CString(fileName).Left(MAX_PATH - 1))
{
    // The platform wants the pieces separated by zeros, and two zeros at the end.
    m_strFilter += L'|';
    m_strFilter.Replace(L"|", std::wstring_view(L"\0", 1));

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = CWnd::HandleOf(parent);
    m_ofn.lpstrFilter = filter ? m_strFilter.GetString() : nullptr;
    m_ofn.lpstrDefExt = defaultExtension ? m_strExtension.GetString() : nullptr;
    m_ofn.lpstrFile = m_strPath.GetBuffer(MAX_PATH);
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal()
{
    if (!m_ofn.hwndOwner)
        m_ofn.hwndOwner = GetActiveWindow();
    return (m_bOpen ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn)) ? IDOK : IDCANCEL;
}
