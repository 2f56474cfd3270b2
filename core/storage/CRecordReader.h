#pragma once

#include "classlib/base/CFile.h"
#include "core/model/CValueArrays.h"
#include "core/model/TitleProperty.h"

#include <cstddef>
#include <functional>
#include <type_traits>

/// Reads the fields of a chart's record (see RecordFields.h). A record that is cut off or damaged raises the file
/// exception. The host's file cannot tell its length, so nothing is read ahead, and memory is taken in step with
/// the bytes that have arrived, never for what a count merely promises.
class CRecordReader
{
public:
    enum class Layout
    {
        Current, ///< UTF-16 texts and fonts.
        Legacy,  ///< ANSI texts and fonts, in the thread's code page.
    };

    CRecordReader(CFile& file, Layout layout) : m_file(file), m_layout(layout) {}

    /// A field that is stored as it lies in memory; `makeSafe` maps it to a value that the chart can work with.
    template <class T, class MakeSafe = std::identity>
    void Value(T& field, MakeSafe makeSafe = {})
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T stored{};
        ReadBytes(&stored, sizeof stored);
        field = makeSafe(stored);
    }

    void LowByte(BOOL& flag);
    void Padding(std::size_t size);
    void Font(LOGFONTW& font);
    void Text(CString& text);
    void BoxText(tagTITLEPROPERTY& box);

    /// The number of entries of a list: here the one in the file, whatever the list holds.
    int EntryCount(int inMemory);

    /// Fills an empty list, making room in stages as its entries arrive.
    template <class List, class EntryFields>
    void Entries(List& list, int count, EntryFields entryFields)
    {
        while (list.GetSize() < count)
        {
            const int room = NextStage(list.GetSize(), count);
            list.Reserve(room);
            while (list.GetSize() < room)
                entryFields(list[list.Add({})]);
        }
    }

    /// The entry of a list that the next fields belong to: here a new one, since lists start empty.
    template <class List>
    auto& Entry(List& list, int /*index*/)
    {
        return list[list.Add({})];
    }

    /// The values of a series, which its list holds by pointer: here a new, empty array.
    CValueArray& ValueArray(CValueArrays& arrays, int index);

    bool HasTrailer() const;

    /// The record's last word, which some files lack.
    void ClosingWord();

private:
    static int NextStage(int arrived, int promised);
    /// A stored number of entries or characters, which no file may make negative.
    int ReadSize();
    void ReadBytes(void* buffer, std::size_t size);

    template <class Char>
    CString ReadText(int length);

    CFile& m_file;
    Layout m_layout;
};
