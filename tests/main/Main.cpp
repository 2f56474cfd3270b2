// The main function of every test program. Beside GoogleTest's own options it takes --file=PATH, which runs the tests
// of one source file: CTest starts one process a file, because a process start is dear under emulation.

#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view kFileOption = "--file=";

// GoogleTest starts a thread of its own to watch the main one. A program that ends while such a thread is still
// starting up, as a short one may on a busy machine, is torn down by Wine in the middle of that start: the process
// crashes or hangs after its last test has passed. So the program ends only once every thread of it has started.

constexpr int kMostThreads = 64;
constexpr DWORD kLongestStart = 10'000; ///< Milliseconds.

std::array<std::atomic<DWORD>, kMostThreads> g_startedThreads{};
std::atomic<int> g_startedCount = 0;

/// Called for each new thread once Windows has set it up, before the thread's own function runs.
void NTAPI NoteStartedThread(PVOID /*module*/, DWORD reason, PVOID /*reserved*/)
{
    if (reason != DLL_THREAD_ATTACH)
        return;
    const int slot = g_startedCount++;
    if (slot < kMostThreads)
        g_startedThreads[slot] = GetCurrentThreadId();
}

extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK kNoteStartedThread = NoteStartedThread;

bool HasStarted(DWORD thread)
{
    const int count = std::min(g_startedCount.load(), kMostThreads);
    return std::any_of(g_startedThreads.begin(), g_startedThreads.begin() + count,
                       [&](const std::atomic<DWORD>& started) { return started == thread; });
}

/// Whether a thread of this process, other than the calling one, has yet to finish starting up.
bool IsAThreadStarting()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool starting = false;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more && !starting; more = Thread32Next(snapshot, &entry))
    {
        starting = entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId() &&
                   !HasStarted(entry.th32ThreadID);
    }
    CloseHandle(snapshot);
    return starting;
}

void WaitForThreadsToStart()
{
    for (const DWORD begin = GetTickCount(); IsAThreadStarting() && GetTickCount() - begin < kLongestStart;)
        Sleep(1);
}

/// A GoogleTest filter for the tests whose source file's path ends in `file`; empty if there are none.
std::string FilterForFile(std::string_view file)
{
    std::string filter;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i)
    {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
        {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (std::string_view(test.file()).ends_with(file))
                filter.append(suite.name()).append(".").append(test.name()).append(":");
        }
    }
    return filter;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
    {
        const std::string_view option = argv[1];
        const std::string filter =
            option.starts_with(kFileOption) ? FilterForFile(option.substr(kFileOption.size())) : "";
        if (filter.empty())
        {
            std::cerr << "No tests for " << option << '\n';
            return 2;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    const int result = RUN_ALL_TESTS();
    WaitForThreadsToStart();
    return result;
}
