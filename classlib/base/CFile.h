#pragma once

#include "classlib/base/CException.h"

/// A file on disk, and the interface of anything else that reads and writes bytes. Errors raise CFileException.
class CLASSLIB_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        /// Without one of these two, nobody else may open the file meanwhile.
        shareDenyWrite = 0x0020,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        /// With modeCreate: a file that exists keeps its contents.
        modeNoTruncate = 0x2000,
    };

    enum SeekPosition : UINT
    {
        begin = FILE_BEGIN,
        current = FILE_CURRENT,
        end = FILE_END,
    };

    CFile() = default;
    CFile(LPCWSTR path, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Reports failure by its result and through the optional error object; it does not throw.
    bool Open(LPCWSTR path, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();

    /// Gives the number of bytes read, which is smaller than asked only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    void SeekToBegin() { Seek(0, begin); }

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};
