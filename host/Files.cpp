#include "host/Files.h"

#include "host/HostError.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

std::string ReadWholeFile(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file)
        throw HostError(L"cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes)
{
    const std::filesystem::path draft = path + L'.' + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file || !MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
    {
        DeleteFileW(draft.c_str());
        throw HostError(L"cannot write " + path);
    }
}

std::optional<std::wstring> FromUtf8(std::string_view bytes)
{
    const int size = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), size));
    if (text.empty() && !bytes.empty())
        return std::nullopt;
    return text;
}

std::string ToUtf8(std::wstring_view text)
{
    constexpr size_t kMostBytesPerUnit = 3;
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}
