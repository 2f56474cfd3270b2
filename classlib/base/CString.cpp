#include "classlib/base/CString.h"

#include "classlib/base/CException.h"
#include "classlib/base/ModuleState.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
std::size_t NonNegative(int count)
{
    return static_cast<std::size_t>(std::max(count, 0));
}

int IndexOrNone(std::size_t position)
{
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

/// The run-time library reads a plain %s or %c as narrow; ours are wide.
std::wstring WidenTextConversions(std::wstring format)
{
    for (std::size_t at = format.find(L'%'); at != std::wstring::npos; at = format.find(L'%', at + 1))
    {
        at = format.find_first_not_of(L"-+ #0123456789.*", at + 1);
        if (at == std::wstring::npos)
            break;
        if (format[at] == L's' || format[at] == L'c')
            format.insert(at, 1, L'l');
    }
    return format;
}

/// The length of the whole result, of which the buffer receives what fits.
std::size_t PrintInto(std::wstring& buffer, const std::wstring& format, va_list arguments)
{
    va_list copy;
    va_copy(copy, arguments);
    const int length = __mingw_vsnwprintf(buffer.data(), buffer.size() + 1, format.c_str(), copy);
    va_end(copy);
    return NonNegative(length);
}
} // namespace

CString::CString(const CString& other) : CString(other.View()) {}

CString::CString(LPCWSTR text) : CString(std::wstring_view(text ? text : L"")) {}

CString::CString(LPCWSTR text, int length) : CString(std::wstring_view(text, text ? NonNegative(length) : 0)) {}

CString::CString(std::wstring_view text) : m_text(AfxAllocate([&] { return std::wstring(text); })) {}

CString::CString(wchar_t character, int repeat)
    : m_text(AfxAllocate([&] { return std::wstring(NonNegative(repeat), character); }))
{
}

CString::CString(LPCSTR ansi) : CString(ansi, ansi ? static_cast<int>(std::strlen(ansi)) : 0) {}

CString::CString(LPCSTR ansi, int length)
{
    if (!ansi || length <= 0)
        return;
    // No code page yields more UTF-16 units than it has bytes.
    ReleaseBuffer(MultiByteToWideChar(CP_THREAD_ACP, 0, ansi, length, GetBuffer(length), length));
}

CString& CString::operator=(const CString& other)
{
    AfxAllocate([&] { m_text = other.m_text; });
    return *this;
}

wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index > GetLength())
        AfxThrowInvalidArgException();
    return GetString()[index];
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    return View().substr(Clamp(first), Clamp(count));
}

int CString::Find(wchar_t character, int start) const
{
    return Find(std::wstring_view(&character, 1), start);
}

int CString::Find(std::wstring_view text, int start) const
{
    return start < 0 ? -1 : IndexOrNone(m_text.find(text, NonNegative(start)));
}

int CString::ReverseFind(wchar_t character) const
{
    return IndexOrNone(m_text.rfind(character));
}

CString& CString::operator+=(std::wstring_view text)
{
    AfxAllocate([&] { m_text += text; });
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    return *this += std::wstring_view(&character, 1);
}

int CString::Replace(std::wstring_view from, std::wstring_view to)
{
    if (from.empty())
        return 0;
    CString result;
    int matches = 0;
    std::wstring_view rest = m_text;
    for (std::size_t at = rest.find(from); at != std::wstring::npos; at = rest.find(from), ++matches)
    {
        result += rest.substr(0, at);
        result += to;
        rest.remove_prefix(at + from.size());
    }
    *this = std::move(result += rest);
    return matches;
}

CString& CString::MakeLower()
{
    CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::Trim(LPCWSTR characters)
{
    return TrimRight(characters).TrimLeft(characters);
}

CString& CString::TrimLeft(LPCWSTR characters)
{
    m_text.erase(0, m_text.find_first_not_of(characters));
    return *this;
}

CString& CString::TrimRight(LPCWSTR characters)
{
    const std::size_t last = m_text.find_last_not_of(characters);
    m_text.erase(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

bool CString::LoadString(UINT id)
{
    // Given no module, the platform would search the program instead.
    const HINSTANCE resources = AfxGetResourceHandle();
    // Given no room, it hands out the address of the resource itself, which has no terminating zero.
    LPCWSTR text = nullptr;
    const int length = resources ? ::LoadStringW(resources, id, reinterpret_cast<LPWSTR>(&text), 0) : 0;
    *this = CString(text, length);
    return !IsEmpty();
}

LPWSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        AfxAllocate([&] { m_text.resize(NonNegative(minLength)); });
    return m_text.data();
}

void CString::ReleaseBuffer(int length)
{
    m_text.resize(length < 0 ? std::min(m_text.find(L'\0'), m_text.size()) : Clamp(length));
}

CString CString::Print(LPCWSTR format, ...)
{
    constexpr std::size_t kUsualLength = 63;

    va_list arguments;
    va_start(arguments, format);
    std::wstring text = AfxAllocate([&] {
        const std::wstring wideFormat = WidenTextConversions(format ? format : L"");
        std::wstring buffer(kUsualLength, L'\0');
        const std::size_t length = PrintInto(buffer, wideFormat, arguments);
        buffer.resize(length);
        if (length > kUsualLength)
            PrintInto(buffer, wideFormat, arguments);
        return buffer;
    });
    va_end(arguments);
    return text;
}

std::size_t CString::Clamp(int position) const
{
    return std::min(NonNegative(position), m_text.size());
}

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
