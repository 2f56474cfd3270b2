/*
 * Gathers the fields of a record in m_pending and passes them to the file in large blocks. The
 * tail stays in memory until Flush, so the caller must call it after the last field.
 */
#include "core/storage/CRecordWriter.h"

#include "core/model/TextField.h"

#include <cstdint>
#include <cwchar>

namespace
{
constexpr std::size_t kFlushSize = 64 * 1024;
constexpr int kTextTerminators = 2;
} // namespace

void CRecordWriter::WriteBytes(const void* bytes, std::size_t size)
{
    // Tested before the insertion, so a block can exceed the limit by the last fields added.
    if (m_pending.size() >= kFlushSize)
        Flush();
    const auto* first = static_cast<const BYTE*>(bytes);
    m_pending.insert(m_pending.end(), first, first + size);
}

void CRecordWriter::Flush()
{
    m_file.Write(m_pending.data(), static_cast<UINT>(m_pending.size()));
    m_pending.clear();
}

void CRecordWriter::LowByte(BOOL flag)
{
    Value(static_cast<BYTE>(flag));
}

void CRecordWriter::Padding(std::size_t size)
{
    m_pending.resize(m_pending.size() + size);
}

void CRecordWriter::Font(const LOGFONTW& font)
{
    Value(font, SafeFont);
}

void CRecordWriter::Text(const CString& text)
{
    const std::size_t length = std::wcslen(text);
    // The count includes the terminators: "ab" is stored as 4, followed by 8 bytes.
    Value(static_cast<int>(length) + kTextTerminators);
    WriteBytes(text.GetString(), length * sizeof(wchar_t));
    Padding(kTextTerminators * sizeof(wchar_t));
}

void CRecordWriter::BoxText(const tagTITLEPROPERTY& box)
{
    decltype(box.szText) stored;
    StoreText(stored, box.szText);
    WriteBytes(stored, sizeof stored);
}

int CRecordWriter::EntryCount(int inMemory)
{
    Value(inMemory);
    return inMemory;
}

void CRecordWriter::ClosingWord()
{
    Padding(sizeof(std::int32_t));
}
