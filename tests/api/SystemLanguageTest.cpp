// CTest runs this file under several system languages. It needs a process in which nobody has called Localize, and so
// loads a copy of the DLL of its own.
#include "tests/support/TempFolder.h"

#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace
{
namespace fs = std::filesystem;

const std::map<LANGID, std::wstring> kModules = {
    {1028, L"VantrelCtU.dll"}, {1033, L"VantrelEuU.dll"}, {2052, L"VantrelCsU.dll"}};

LANGID SystemLanguage()
{
    const char* expected = std::getenv("VANTREL_SYSTEM_LANGUAGE");
    return expected ? static_cast<LANGID>(std::stoi(expected)) : 1033;
}

class SystemLanguageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Longer than a short path buffer would hold.
        m_folder = m_temp.Path() / std::wstring(150, L'x');
        fs::create_directory(m_folder);
        fs::copy_file(m_product / L"vantrel.dll", m_folder / L"vantrel.dll");
        for (const auto& [language, name] : kModules)
            fs::copy_file(m_product / name, m_folder / name);
        m_library = LoadLibraryW((m_folder / L"vantrel.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }

    void TearDown() override
    {
        FreeLibrary(m_library);
        for (const auto& [language, name] : kModules)
        {
            if (const HMODULE module = GetModuleHandleW((m_folder / name).c_str()))
                FreeLibrary(module);
        }
    }

    std::vector<LANGID> LoadedLanguages() const
    {
        std::vector<LANGID> loaded;
        for (const auto& [language, name] : kModules)
        {
            if (GetModuleHandleW((m_folder / name).c_str()))
                loaded.push_back(language);
        }
        return loaded;
    }

    const fs::path m_product = fs::current_path();
    TempFolder m_temp;
    fs::path m_folder;
    HMODULE m_library = nullptr;
};

TEST_F(SystemLanguageTest, TheLibraryLoadsThatLanguagesModuleFromItsOwnFolder)
{
    ASSERT_EQ(GetSystemDefaultLangID(), SystemLanguage());
    // A language without a module of its own is spoken in English.
    EXPECT_EQ(LoadedLanguages(), std::vector{kModules.contains(SystemLanguage()) ? SystemLanguage() : LANGID{1033}});

    FreeLibrary(std::exchange(m_library, nullptr));
    EXPECT_TRUE(LoadedLanguages().empty());
}
} // namespace
