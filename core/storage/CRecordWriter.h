#pragma once

#include "classlib/base/CFile.h"
#include "core/model/CValueArrays.h"
#include "core/model/TitleProperty.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

/// Writes the fields of a chart's record (see RecordFields.h), always in the current layout. It bounds each field as
/// the reader does, so that a record that was saved loads and saves again to the same bytes.
class CRecordWriter
{
public:
    explicit CRecordWriter(CFile& file) : m_file(file) {}

    template <class T, class MakeSafe = std::identity>
    void Value(const T& field, MakeSafe makeSafe = {})
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const T stored = makeSafe(field);
        WriteBytes(&stored, sizeof stored);
    }

    void LowByte(BOOL flag);
    void Padding(std::size_t size);
    void Font(const LOGFONTW& font);
    void Text(const CString& text);
    void BoxText(const tagTITLEPROPERTY& box);
    /// The number of entries of a list, which come next or after the other fields of the list's owner.
    int EntryCount(int inMemory);

    template <class List, class EntryFields>
    void Entries(const List& list, int count, EntryFields entryFields)
    {
        for (int index = 0; index < count; ++index)
            entryFields(list[index]);
    }

    /// The entry of a list that the next fields belong to.
    template <class List>
    const auto& Entry(const List& list, int index)
    {
        return list[index];
    }

    /// The values of a series, which its list holds by pointer.
    const CValueArray& ValueArray(const CValueArrays& arrays, int index) { return *arrays[index]; }

    bool HasTrailer() const { return true; }
    void ClosingWord();

    /// Hands the bytes that are still pending to the file.
    void Flush();

private:
    void WriteBytes(const void* bytes, std::size_t size);

    CFile& m_file;
    std::vector<BYTE> m_pending; ///< Spares a host's unbuffered file one call for each field.
};
