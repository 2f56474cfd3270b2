// Linked into the test programs that contain the component, where no loader starts it.

#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved);

namespace
{
class RunningComponent : public testing::Environment
{
    void SetUp() override
    {
        ASSERT_TRUE(DllMain(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH, nullptr));
        Localize(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    }

    void TearDown() override { DllMain(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH, nullptr); }
};

const testing::Environment* const kRunningComponent = testing::AddGlobalTestEnvironment(new RunningComponent);
} // namespace
