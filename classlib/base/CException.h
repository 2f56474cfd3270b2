#pragma once

#include "classlib/base/CObject.h"

#include <new>
#include <stdexcept>

/// The base of the library's errors. They are thrown by pointer; whoever catches one calls Delete.
class CLASSLIB_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)

    virtual void Delete();
    /// A short English description, for logs and message boxes.
    virtual LPCWSTR GetErrorText() const;
};

/// An argument, usually an index, is outside what the callee accepts.
class CLASSLIB_API CInvalidArgException : public CException
{
    DECLARE_DYNAMIC(CInvalidArgException)

    LPCWSTR GetErrorText() const override;
};

/// Memory is exhausted. There is one shared object, so that throwing it needs no memory.
class CLASSLIB_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)

    void Delete() override;
    LPCWSTR GetErrorText() const override;
};

/// A file could not be opened, read or written, or does not hold what it should.
class CLASSLIB_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)

    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        accessDenied,
        invalidFile,
        badSeek,
        sharingViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(Cause cause = none, DWORD osError = ERROR_SUCCESS) : m_cause(cause), m_lOsError(osError) {}

    LPCWSTR GetErrorText() const override;
    static Cause OsErrorToException(DWORD osError);

    Cause m_cause;
    DWORD m_lOsError;
};

[[noreturn]] CLASSLIB_API void AfxThrowInvalidArgException();
[[noreturn]] CLASSLIB_API void AfxThrowMemoryException();
[[noreturn]] CLASSLIB_API void AfxThrowFileException(CFileException::Cause cause, DWORD osError = ERROR_SUCCESS);

/// Runs code that allocates through the standard library and reports exhausted memory as CMemoryException.
template <class Action>
decltype(auto) AfxAllocate(Action&& action)
{
    try
    {
        return action();
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    catch (const std::length_error&)
    {
        AfxThrowMemoryException();
    }
}
