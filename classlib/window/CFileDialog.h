#pragma once

#include "classlib/window/CWnd.h"

#include <commdlg.h>

/// The platform's dialog for choosing a file to open or to save.
class CLASSLIB_API CFileDialog
{
public:
    /// The filter is written "Text files|*.txt|All files|*.*||". Without a parent, the active window owns the dialog.
    explicit CFileDialog(BOOL open, LPCWSTR defaultExtension = nullptr, LPCWSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                         CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    /// Gives IDOK or IDCANCEL.
    INT_PTR DoModal();
    CString GetPathName() const { return m_ofn.lpstrFile; }

    /// May be changed before DoModal.
    OPENFILENAMEW m_ofn{};

private:
    bool m_bOpen;
    CString m_strExtension;
    CString m_strFilter;
    CString m_strPath;
};
