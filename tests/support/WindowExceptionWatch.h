#pragma once

#include "classlib/window/ExceptionBoundary.h"

#include <gtest/gtest.h>

/// While it lives, an exception that the class library stops at the edge of a window fails the test.
class WindowExceptionWatch
{
public:
    WindowExceptionWatch() = default;
    ~WindowExceptionWatch() { AfxSetExceptionReporter(m_previous); }
    WindowExceptionWatch(const WindowExceptionWatch&) = delete;
    WindowExceptionWatch& operator=(const WindowExceptionWatch&) = delete;

private:
    static void Fail(LPCWSTR description) noexcept { ADD_FAILURE() << "exception in a window: " << description; }

    AFX_EXCEPTION_REPORTER m_previous = AfxSetExceptionReporter(Fail);
};
