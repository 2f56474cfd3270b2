/*
 * Pulls a chart's record out of a CFile field by field. All reads end in ReadBytes, which raises
 * an end-of-file exception when fewer bytes come than were asked for. Texts and fonts branch on
 * m_layout, while the other fields are read alike in both layouts. Counts pass through ReadSize,
 * and NextStage paces the growth of lists. The file's own position is the only cursor, so calls
 * must follow the order of the record.
 */
#include "core/storage/CRecordReader.h"

#include "core/storage/FileVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace
{
constexpr std::pair kFirstVersionWithTrailer{7, 4};
constexpr int kStageFactor = 8;
constexpr int kTextChunk = 4096;
constexpr std::size_t kLegacyBoxPadding = 2;

/// Converts a face name that may lack its terminator.
void LogFontAToW(LOGFONTW& wide, const LOGFONTA& ansi)
{
    static_assert(offsetof(LOGFONTW, lfFaceName) == offsetof(LOGFONTA, lfFaceName));
    // Copies the members before the face name, which lie alike in both structures; only the name
    // needs converting.
    std::memcpy(&wide, &ansi, offsetof(LOGFONTA, lfFaceName));
    SetFaceName(wide, CString(ansi.lfFaceName, static_cast<int>(strnlen(ansi.lfFaceName, LF_FACESIZE))));
}
} // namespace

void CRecordReader::ReadBytes(void* buffer, std::size_t size)
{
    if (m_file.Read(buffer, static_cast<UINT>(size)) != size)
        AfxThrowFileException(CFileException::endOfFile);
}

/// Reads `length` characters and gives those before the first zero.
template <class Char>
CString CRecordReader::ReadText(int length)
{
    // Grows by one chunk at a time, so a false length fails at the end of the file before much
    // memory is taken. A length of 10000 is read as 4096, 4096 and 1808 characters.
    std::basic_string<Char> text;
    for (int rest = length; rest > 0; rest -= kTextChunk)
    {
        const std::size_t start = text.size();
        const std::size_t chunk = std::min(rest, kTextChunk);
        text.resize(start + chunk);
        ReadBytes(&text[start], chunk * sizeof(Char));
    }
    return CString(text.c_str());
}

void CRecordReader::LowByte(BOOL& flag)
{
    // Only one byte is in the file; going through a BYTE clears the upper bytes of the BOOL.
    BYTE stored = 0;
    Value(stored);
    flag = stored;
}

void CRecordReader::Padding(std::size_t size)
{
    std::string ignored(size, '\0');
    ReadBytes(ignored.data(), size);
}

void CRecordReader::Font(LOGFONTW& font)
{
    if (m_layout == Layout::Legacy)
    {
        LOGFONTA ansi{};
        Value(ansi);
        LogFontAToW(font, ansi);
    }
    else
    {
        Value(font);
    }
    font = SafeFont(font);
}

void CRecordReader::Text(CString& text)
{
    const int length = ReadSize();
    text = m_layout == Layout::Legacy ? ReadText<char>(length) : ReadText<wchar_t>(length);
}

void CRecordReader::BoxText(tagTITLEPROPERTY& box)
{
    if (m_layout == Layout::Legacy)
    {
        box.SetText(ReadText<char>(std::size(box.szText)));
        Padding(kLegacyBoxPadding);
    }
    else
    {
        ReadBytes(box.szText, sizeof box.szText);
        box.SetText(box.szText);
    }
}

int CRecordReader::EntryCount(int /*inMemory*/)
{
    return ReadSize();
}

int CRecordReader::ReadSize()
{
    std::int32_t count = 0;
    Value(count);
    // A negative count would otherwise pass as an empty list or text, because the loops that use
    // it would not run.
    if (count < 0)
        AfxThrowFileException(CFileException::invalidFile);
    return count;
}

/// The stages count down from the promised size, so that the last one is exact and little is moved before it.
int CRecordReader::NextStage(int arrived, int promised)
{
    // With 1000 promised, the stages are 1, 15, 125 and 1000. The result exceeds `arrived`
    // whenever `promised` does, so the loop in Entries always advances.
    int room = promised;
    while (room / kStageFactor > arrived)
        room /= kStageFactor;
    return room;
}

CValueArray& CRecordReader::ValueArray(CValueArrays& arrays, int /*index*/)
{
    return *arrays[arrays.Add(std::make_unique<CValueArray>())];
}

bool CRecordReader::HasTrailer() const
{
    // Pairs compare the major number first, so 8.0 has a trailer and 7.3 has none.
    return std::pair(g_nFileVerMajor, g_nFileVerMinor) >= kFirstVersionWithTrailer;
}

void CRecordReader::ClosingWord()
{
    try
    {
        Padding(sizeof(std::int32_t));
    }
    catch (CException* missing)
    {
        // The exception ends here, so a record that lacks only this word still loads.
        missing->Delete();
    }
}
