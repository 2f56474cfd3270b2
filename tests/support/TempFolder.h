#pragma once

#include <windows.h>

#include <filesystem>

/// An empty folder that is the current one until the end of the scope, and then goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    const std::filesystem::path m_previous = std::filesystem::current_path();
    const std::filesystem::path m_path = m_previous / ("temp-" + std::to_string(GetCurrentProcessId()));
};
