/*
 * Finds the text file beside the library and reads numbered entries from it in one forward pass.
 * LoadResourceStrings takes the whole file into memory, then each ReadEntry call searches on from
 * where the previous one stopped, so entries are found only in rising order.
 */
#include "core/model/ResourceText.h"

#include "classlib/base/CFile.h"
#include "classlib/base/ModuleState.h"

#include <string>

CString g_strResourceFile;

namespace
{
constexpr wchar_t kFileName[] = L"\\Resource.txt";
// Four visible characters, backslash and zero twice, not null characters.
constexpr std::wstring_view kTerminator = L"\\0\\0";

/// Moves `position` to the next `text`; false, leaving it where it is, when there is none.
bool Advance(const CString& contents, std::wstring_view text, int& position)
{
    const int found = contents.Find(text, position);
    if (found >= 0)
        position = found;
    return found >= 0;
}

CString ReadEntry(const CString& contents, int number, int& position)
{
    // A missing number leaves the position alone, so the entries after it can still be found.
    if (!Advance(contents, FormatText(L"Res[%d]", number), position) || !Advance(contents, L"=", position))
        return {};
    const int start = position + 1;
    return Advance(contents, kTerminator, position) ? contents.Mid(start, position - start) : CString();
}

CString ReadText(CFile& file)
{
    std::wstring text(file.GetLength() / sizeof(wchar_t), L'\0');
    // Shrinks the text to what was really read; an odd last byte is dropped.
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size() * sizeof(wchar_t))) / sizeof(wchar_t));
    return text;
}
} // namespace

CString GetModulePath(HMODULE module)
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size()))
    {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut, so the buffer doubles and the
        // call repeats. A failed call returns 0 and gives an empty path.
        if (length < path.size())
            return path.substr(0, length);
    }
}

CString GetModuleDirectory(const CString& path)
{
    return path.Left(path.ReverseFind(L'\\') + 1);
}

CString GetResourceTextPath()
{
    const CString library = GetModulePath(AfxGetInstanceHandle());
    return library.Left(library.ReverseFind(L'\\')) + kFileName;
}

BOOL LoadResourceStrings(const CString& path, int first, int last, CStringArray* texts)
{
    // Opened for reading only: the library's folder is seldom writable.
    const CString fileName = path.IsEmpty() ? GetResourceTextPath() : path;
    CFile file;
    if (!file.Open(fileName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    if (file.GetLength() == 0)
    {
        // Closed first, as an open handle can block the deletion.
        file.Close();
        DeleteFileW(fileName);
        return FALSE;
    }

    const CString contents = ReadText(file);
    int position = 0;
    // Entry 2062 of a range from 2060 goes in at index 2, pushing texts already there back.
    for (int i = 0; i <= last - first; ++i)
        texts->InsertAt(i, ReadEntry(contents, first + i, position));
    return TRUE;
}
