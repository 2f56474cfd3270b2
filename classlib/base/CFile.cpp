#include "classlib/base/CFile.h"

#include <utility>

namespace
{
void ThrowUnless(BOOL succeeded)
{
    if (succeeded)
        return;
    const DWORD error = GetLastError();
    AfxThrowFileException(CFileException::OsErrorToException(error), error);
}

DWORD AccessOf(UINT flags)
{
    if (flags & CFile::modeReadWrite)
        return GENERIC_READ | GENERIC_WRITE;
    return (flags & CFile::modeWrite) ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingOf(UINT flags)
{
    if (flags & CFile::shareDenyNone)
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    return (flags & CFile::shareDenyWrite) ? FILE_SHARE_READ : 0;
}

DWORD DispositionOf(UINT flags)
{
    if (!(flags & CFile::modeCreate))
        return OPEN_EXISTING;
    return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

ULONGLONG MovePointer(HANDLE file, LONGLONG offset, UINT from)
{
    LARGE_INTEGER position{};
    ThrowUnless(SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = offset}, &position, from));
    return static_cast<ULONGLONG>(position.QuadPart);
}
} // namespace

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(LPCWSTR path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError);
}

CFile::~CFile()
{
    CFile::Close();
}

bool CFile::Open(LPCWSTR path, UINT openFlags, CFileException* error)
{
    CFile::Close();
    m_hFile = CreateFileW(path, AccessOf(openFlags), SharingOf(openFlags), nullptr, DispositionOf(openFlags),
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile != INVALID_HANDLE_VALUE)
        return true;
    if (error)
    {
        error->m_lOsError = GetLastError();
        error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
    }
    return false;
}

void CFile::Close()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(std::exchange(m_hFile, INVALID_HANDLE_VALUE));
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD read = 0;
    ThrowUnless(count == 0 || ReadFile(m_hFile, buffer, count, &read, nullptr));
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    DWORD written = 0;
    ThrowUnless(count == 0 || WriteFile(m_hFile, buffer, count, &written, nullptr));
    if (written != count)
        AfxThrowFileException(CFileException::diskFull);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    return MovePointer(m_hFile, offset, from);
}

ULONGLONG CFile::GetPosition() const
{
    return MovePointer(m_hFile, 0, current);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER length{};
    ThrowUnless(GetFileSizeEx(m_hFile, &length));
    return static_cast<ULONGLONG>(length.QuadPart);
}
