#pragma once

#include "classlib/base/Export.h"

/// Is told of each exception that was stopped at the edge of a window, dialog or hook procedure.
using AFX_EXCEPTION_REPORTER = void (*)(LPCWSTR description) noexcept;

/// Replaces the process's reporter, which at first writes to the debugger, and gives the previous one.
CLASSLIB_API AFX_EXCEPTION_REPORTER AfxSetExceptionReporter(AFX_EXCEPTION_REPORTER reporter);

/// Reports the exception being handled and disposes of it. Call it only from a catch block.
CLASSLIB_API void AfxReportCurrentException() noexcept;

/// Runs code that the platform has called, through whose frames no exception can pass; gives whether it completed.
template <class Action>
bool AfxCatchAll(Action&& action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        AfxReportCurrentException();
        return false;
    }
}
