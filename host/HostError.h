#pragma once

#include "classlib/window/CWnd.h"

#include <exception>
#include <string>

/// A failure that the user can do something about, told in one line.
class HostError : public std::exception
{
public:
    explicit HostError(std::wstring message) : m_message(std::move(message)) {}

    const std::wstring& Message() const { return m_message; }

private:
    std::wstring m_message;
};

/// Runs an action, and shows the HostError that it may throw in a message box.
template <class Action>
void ReportErrors(const CWnd& owner, Action action)
{
    try
    {
        action();
    }
    catch (const HostError& error)
    {
        ::MessageBoxW(owner.GetSafeHwnd(), error.Message().c_str(), L"Vantrel", MB_ICONWARNING);
    }
}
