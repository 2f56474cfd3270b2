// Whole files as strings of bytes. Failures are HostErrors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ReadWholeFile(const std::wstring& path);

/// Writes beside the file and then takes its place, so that a failure leaves an existing file as it was.
void WriteWholeFile(const std::wstring& path, std::string_view bytes);

/// Empty for bytes that are not UTF-8.
std::optional<std::wstring> FromUtf8(std::string_view bytes);
std::string ToUtf8(std::wstring_view text);
