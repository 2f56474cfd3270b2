/*
 * Checks that a copy of the library in a folder with a very long path finds the language module
 * beside it, and releases that module when it is unloaded itself.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <vantrel/vantrel.h>

namespace
{
constexpr LANGID kTraditionalChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);

/// Folders inside one another whose path is longer than MAX_PATH, while they exist.
class DeepFolder
{
public:
    DeepFolder()
    {
        // Each level adds 61 characters, a backslash and 60 letters, until the path exceeds
        // MAX_PATH.
        while (m_path.size() < MAX_PATH + kNameLength)
        {
            m_path += L'\\' + std::wstring(kNameLength, L'f');
            EXPECT_TRUE(CreateDirectoryW(m_path.c_str(), nullptr));
            m_made.push_back(m_path);
        }
    }

    ~DeepFolder()
    {
        // Newest first, because a folder can be removed only when it is empty. DeleteFileW fails
        // on a folder, and RemoveDirectoryW then takes it.
        for (; !m_made.empty(); m_made.pop_back())
            EXPECT_TRUE(DeleteFileW(m_made.back().c_str()) || RemoveDirectoryW(m_made.back().c_str()));
    }

    /// Copies a file that lies beside the library, and gives the path of the copy.
    std::wstring Install(const std::wstring& name)
    {
        m_made.push_back(m_path + L'\\' + name);
        EXPECT_TRUE(CopyFileW((L"..\\" + name).c_str(), m_made.back().c_str(), TRUE));
        return m_made.back();
    }

private:
    static constexpr std::size_t kNameLength = 60;

    TempFolder m_root;
    // The prefix lifts the MAX_PATH limit but needs an absolute path. As m_root is declared first,
    // it exists before the current folder is read.
    std::wstring m_path = LR"(\\?\)" + std::filesystem::current_path().wstring();
    std::vector<std::wstring> m_made;
};

TEST(LibraryFolder, LanguageModuleIsFoundHoweverLongThePathAndGoesWithTheLibrary)
{
    DeepFolder folder;
    const std::wstring language = folder.Install(L"VantrelCtU.dll");
    const HMODULE library = LoadLibraryW(folder.Install(L"vantrel.dll").c_str());
    ASSERT_NE(library, nullptr);

    const auto localize = reinterpret_cast<void*>(GetProcAddress(library, "Localize"));
    reinterpret_cast<decltype(&Localize)>(localize)(kTraditionalChinese);
    EXPECT_NE(GetModuleHandleW(language.c_str()), nullptr);

    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(language.c_str()), nullptr);
}
} // namespace
