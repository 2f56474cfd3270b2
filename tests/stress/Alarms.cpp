/*
 * Routes faults, unexpected exceptions, failed assertions and hangs to journal::Fail, which prints
 * the last steps and ends the process. Faults arrive through a vectored handler, exceptions
 * through the reporter and the terminate handler, and hangs through a watching thread that
 * compares the journal's step count. The handler also notes the stack of each C++ throw, since
 * OnException needs it later.
 */
#include "tests/stress/Alarms.h"

#include "classlib/window/ExceptionBoundary.h"
#include "tests/stress/Journal.h"

#include <windows.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

namespace
{
/// Long enough for the slowest honest step on a busy machine.
constexpr std::chrono::seconds kPatience{60};
constexpr DWORD kCppThrow = 0x20474343;

using CallStack = std::array<void*, 24>;

/// By the time that an exception is reported, the stack has been unwound.
CallStack g_lastThrow;

CallStack CaptureStack()
{
    // One frame is skipped, which is this function's own. Unused entries stay null, and FailAt
    // passes over them.
    CallStack stack{};
    CaptureStackBackTrace(1, stack.size(), stack.data(), nullptr);
    return stack;
}

[[noreturn]] void FailAt(const CallStack& stack, std::string_view fault)
{
    for (void* address : stack)
    {
        MEMORY_BASIC_INFORMATION memory{};
        char path[MAX_PATH]{};
        if (address && VirtualQuery(address, &memory, sizeof memory) &&
            GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), path, MAX_PATH))
            std::printf("  at %s %p\n", std::strrchr(path, '\\') + 1, address);
    }
    journal::Fail(fault);
}

/// Sees a fault first: the platform swallows some of those that happen in a window procedure.
LONG CALLBACK OnFault(EXCEPTION_POINTERS* fault)
{
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    // A throw is only noted, as it may well be caught; the latest one overwrites those before.
    if (code == kCppThrow)
        g_lastThrow = CaptureStack();
    else if (code == EXCEPTION_ILLEGAL_INSTRUCTION)
        FailAt(CaptureStack(), "undefined behaviour was trapped");
    else if ((code & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
        FailAt(CaptureStack(), "crash");
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnException(LPCWSTR description) noexcept
{
    FailAt(g_lastThrow, "undocumented exception: " + Utf8(description));
}

void Watch()
{
    // The count is read, then compared again after 60 seconds. If no step has begun in between,
    // the loop ends and the run fails, 60 to 120 seconds after the last step.
    for (long long seen = -1; seen != journal::TotalSteps(); std::this_thread::sleep_for(kPatience))
        seen = journal::TotalSteps();
    journal::Fail("hang");
}
} // namespace

void InstallAlarms()
{
    AddVectoredExceptionHandler(TRUE, OnFault);
    AfxSetExceptionReporter(OnException);
    std::set_terminate([] { OnException(L"it was not caught"); });
    std::signal(SIGABRT, [](int) { FailAt(CaptureStack(), "a library assertion failed"); });
    std::thread(Watch).detach();
}
