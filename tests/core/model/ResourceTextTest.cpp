/*
 * Writes small UTF-16 files and checks which entries LoadResourceStrings takes from them and when
 * it fails.
 */
#include "core/model/ResourceText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
void WriteUtf16(const std::filesystem::path& path, std::wstring_view text)
{
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the loader opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(text.data()), 2 * std::ssize(text));
}

TEST(ResourceText, EntriesAreFoundInRisingOrderOnly)
{
    // In the raw strings \0 is a backslash and a zero, not a null character. When 2061 stands
    // ahead of 2060 it is not found, but a missing 2060 does not hide it.
    const struct
    {
        std::wstring_view file;
        CStringArray texts;
    } cases[] = {{LR"(x Res[2060] =Abbrechen\0\0 y Res[2061]=确定\0\0)", {L"Abbrechen", L"确定"}},
                 {LR"(Res[2061]=OK\0\0 Res[2060]=Abbrechen\0\0)", {L"Abbrechen", L""}},
                 {LR"(Res[2061]=OK\0\0)", {L"", L"OK"}},
                 {L"Res[2060]=no end", {L"", L""}}};
    const TempFolder folder;
    const auto path = folder.Path() / L"Resource.txt";
    for (const auto& c : cases)
    {
        WriteUtf16(path, c.file);
        CStringArray texts;
        EXPECT_TRUE(LoadResourceStrings(path.c_str(), 2060, 2061, &texts));
        EXPECT_TRUE(texts == c.texts) << testing::PrintToString(std::wstring(c.file));
    }
}

TEST(ResourceText, AMissingOrEmptyFileFailsAndIsNotLeftBehind)
{
    const TempFolder folder;
    const auto path = folder.Path() / L"Resource.txt";
    CStringArray texts;
    EXPECT_FALSE(LoadResourceStrings(path.c_str(), 2060, 2061, &texts));
    WriteUtf16(path, L"");
    EXPECT_FALSE(LoadResourceStrings(path.c_str(), 2060, 2061, &texts));
    // The loader has removed the empty file that was written just above.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(texts.IsEmpty());
}
} // namespace
