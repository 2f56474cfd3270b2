#pragma once

#include <algorithm>
#include <cstddef>
#include <cwchar>

/// Stores as much of a text as fits with its terminator, and zeroes the rest of the field, because whole fields are
/// compared and saved. The text may be null, or the field itself, which then need not be terminated.
template <std::size_t Size>
void StoreText(wchar_t (&field)[Size], const wchar_t* text)
{
    const std::size_t length = text ? wcsnlen(text, Size - 1) : 0;
    if (length > 0)
        std::wmemmove(field, text, length);
    std::fill(field + length, field + Size, L'\0');
}
