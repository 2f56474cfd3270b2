#include "classlib/base/CMemFile.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

void CMemFile::Close()
{
    m_bytes.clear();
    m_position = 0;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    const std::size_t available = std::min<std::size_t>(count, m_bytes.size() - m_position);
    std::copy_n(m_bytes.data() + m_position, available, static_cast<BYTE*>(buffer));
    m_position += available;
    return static_cast<UINT>(available);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    const auto* bytes = static_cast<const BYTE*>(buffer);
    const std::size_t overwritten = std::min<std::size_t>(count, m_bytes.size() - m_position);
    AfxAllocate([&] { m_bytes.insert(m_bytes.end(), bytes + overwritten, bytes + count); });
    std::copy_n(bytes, overwritten, m_bytes.data() + m_position);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const auto length = static_cast<LONGLONG>(m_bytes.size());
    const LONGLONG origin = from == begin ? 0 : from == end ? length : static_cast<LONGLONG>(m_position);
    if (offset < -origin || offset > length - origin)
        AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<std::size_t>(origin + offset);
    return m_position;
}
