/*
 * Sorts the exception in flight by type, turns it into text and hands that to a reporter held in
 * an atomic, so that threads can swap and read it without a lock.
 */
#include "classlib/window/ExceptionBoundary.h"

#include "classlib/base/CException.h"

#include <array>
#include <atomic>

namespace
{
void WriteToDebugger(LPCWSTR description) noexcept
{
    OutputDebugStringW(L"Exception in a window procedure: ");
    OutputDebugStringW(description);
    OutputDebugStringW(L"\n");
}

std::atomic<AFX_EXCEPTION_REPORTER> g_reporter = WriteToDebugger;
} // namespace

AFX_EXCEPTION_REPORTER AfxSetExceptionReporter(AFX_EXCEPTION_REPORTER reporter)
{
    return g_reporter.exchange(reporter ? reporter : WriteToDebugger);
}

void AfxReportCurrentException() noexcept
{
    const AFX_EXCEPTION_REPORTER report = g_reporter;
    try
    {
        // Throws the caught exception again only to learn its type; with none being handled, this
        // ends the process.
        throw;
    }
    catch (CException* exception)
    {
        report(exception->GetErrorText());
        exception->Delete();
    }
    catch (const std::exception& exception)
    {
        // On the stack, because the trouble may be a lack of memory.
        std::array<wchar_t, 256> text{};
        // The last element is left out and stays zero, so a text that is cut still ends.
        MultiByteToWideChar(CP_ACP, 0, exception.what(), -1, text.data(), text.size() - 1);
        report(text.data());
    }
    catch (...)
    {
        report(L"An unknown error occurred.");
    }
}
