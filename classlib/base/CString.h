#pragma once

#include "classlib/base/Export.h"

#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

/// A UTF-16 text. Positions and counts are clamped to the text, except that a character index must exist.
class CLASSLIB_API CString
{
public:
    CString() = default;
    CString(const CString& other);
    CString(CString&& other) noexcept = default;
    /// A null pointer is the empty text.
    CString(LPCWSTR text);
    CString(LPCWSTR text, int length);
    CString(std::wstring_view text);
    CString(std::wstring text) noexcept : m_text(std::move(text)) {}
    explicit CString(wchar_t character, int repeat = 1);
    /// Converts from the thread's ANSI code page.
    explicit CString(LPCSTR ansi);
    CString(LPCSTR ansi, int length);

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept = default;

    LPCWSTR GetString() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }
    operator LPCWSTR() const { return m_text.c_str(); }
    operator std::wstring_view() const { return m_text; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    /// The index may also be the length, which gives the terminating zero.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    /// The searches give -1 when there is no match.
    int Find(wchar_t character, int start = 0) const;
    int Find(std::wstring_view text, int start = 0) const;
    int ReverseFind(wchar_t character) const;

    CString& operator+=(std::wstring_view text);
    CString& operator+=(wchar_t character);
    /// Insert and Delete give the new length, Replace and Remove the number of matches.
    int Replace(std::wstring_view from, std::wstring_view to);
    CString& MakeLower();
    CString& Trim(LPCWSTR characters = kWhiteSpace);
    CString& TrimLeft(LPCWSTR characters = kWhiteSpace);
    CString& TrimRight(LPCWSTR characters = kWhiteSpace);

    /// As printf, of any length; %s and %c take wide text, and %s also takes a CString.
    template <class... Args>
    void Format(LPCWSTR format, const Args&... args)
    {
        *this = Print(format, Printable(args)...);
    }

    /// Loads a string of the current resource module; on failure the text is empty.
    bool LoadString(UINT id);

    /// Room for a platform function to write at least this many characters and a zero; ReleaseBuffer must follow.
    LPWSTR GetBuffer(int minLength = 0);
    /// Ends the text at the given length, or at the first zero.
    void ReleaseBuffer(int length = -1);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, LPCWSTR b) { return a.m_text == (b ? b : L""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

    friend CString operator+(CString a, const CString& b) { return std::move(a += b.View()); }
    friend CString operator+(CString a, LPCWSTR b) { return std::move(a += b ? b : L""); }
    friend CString operator+(CString a, wchar_t b) { return std::move(a += b); }
    friend CString operator+(LPCWSTR a, const CString& b) { return CString(a) + b; }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a) + b; }

private:
    static constexpr LPCWSTR kWhiteSpace = L" \t\r\n\v\f";

    static CString Print(LPCWSTR format, ...);
    static LPCWSTR Printable(const CString& text) { return text.GetString(); }
    static LPCWSTR Printable(const std::wstring& text) { return text.c_str(); }
    template <class T>
    requires std::is_scalar_v<T>
    static T Printable(T value) { return value; }

    std::size_t Clamp(int position) const;

    std::wstring m_text;
};

/// A string of the current resource module, or the empty text.
CLASSLIB_API CString LoadText(UINT id);

/// CString::Format as an expression.
template <class... Args>
CString FormatText(LPCWSTR format, const Args&... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}
