/*
 * Gives the exceptions their texts, maps system error codes to the causes of a file exception, and
 * throws exceptions as pointers. Delete is how a caught one is released, and its overrides must
 * match how the object was made.
 */
#include "classlib/base/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

void CException::Delete()
{
    delete this;
}

LPCWSTR CException::GetErrorText() const
{
    return L"An operation failed.";
}

LPCWSTR CInvalidArgException::GetErrorText() const
{
    return L"An argument is out of range.";
}

// The object thrown is the static one in AfxThrowMemoryException, so it must not be deleted.
void CMemoryException::Delete() {}

LPCWSTR CMemoryException::GetErrorText() const
{
    return L"There is not enough memory.";
}

LPCWSTR CFileException::GetErrorText() const
{
    return L"A file could not be read or written.";
}

CFileException::Cause CFileException::OsErrorToException(DWORD osError)
{
    switch (osError)
    {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

void AfxThrowInvalidArgException()
{
    // Should this allocation fail, AfxAllocate raises CMemoryException in its place.
    throw AfxAllocate([] { return new CInvalidArgException; });
}

void AfxThrowMemoryException()
{
    // A static object needs no heap memory at the moment when that has run out; all throws share
    // it.
    static CMemoryException exception;
    throw &exception;
}

void AfxThrowFileException(CFileException::Cause cause, DWORD osError)
{
    throw AfxAllocate([=] { return new CFileException(cause, osError); });
}
