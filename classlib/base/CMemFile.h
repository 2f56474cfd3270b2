#pragma once

#include "classlib/base/CFile.h"

#include <vector>

/// A file that lives in memory and grows as it is written.
class CLASSLIB_API CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

    CMemFile() = default;
    /// A file with these contents, positioned at its start.
    explicit CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

    void Close() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    /// The position must lie within the file or at its end.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};
