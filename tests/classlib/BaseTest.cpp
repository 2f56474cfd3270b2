/*
 * Tests the base classes that the library is built on: run-time classes, exceptions, arrays,
 * strings, rectangles, files and module states. Many checks go through Raises, which runs an
 * action and reports whether it threw a pointer of the expected type.
 */
#include "classlib/base/CMemFile.h"
#include "classlib/base/CRect.h"
#include "classlib/base/CStringArray.h"
#include "classlib/window/CWinApp.h"
#include "tests/classlib/Resources.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>

namespace
{
/// Whether the action throws a pointer that is caught as this type and describes itself as one.
template <class Exception>
bool Raises(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (Exception* exception)
    {
        // Asked before Delete, after which the object may no longer exist.
        const bool described = exception->IsKindOf(RUNTIME_CLASS(Exception));
        exception->Delete();
        return described;
    }
    return false;
}

class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape
{
    DECLARE_DYNCREATE(CCircle)
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)
} // namespace

TEST(RuntimeClass, KnowsItsAncestorsAndCreatesObjects)
{
    const std::unique_ptr<CObject> circle(RUNTIME_CLASS(CCircle)->CreateObject());
    EXPECT_STREQ(circle->GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_TRUE(circle->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(CShape().IsKindOf(RUNTIME_CLASS(CCircle)));
    // A class declared with DECLARE_DYNAMIC alone knows its name and ancestors but cannot be
    // created, so the result is null.
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
}

TEST(Exceptions, ThrownInTheLibraryAreCaughtByTypeInTheProgram)
{
    EXPECT_TRUE(Raises<CInvalidArgException>(AfxThrowInvalidArgException));
    EXPECT_TRUE(Raises<CException>(AfxThrowInvalidArgException));
    EXPECT_TRUE(Raises<CFileException>([] { CFile(L"no such file", CFile::modeRead); }));
    // Twice: deleting the shared object must leave it usable.
    EXPECT_TRUE(Raises<CMemoryException>(AfxThrowMemoryException));
    // About 2^31 elements of 1 MiB make some 2^51 bytes. The size must end in a memory exception,
    // not wrap round to a small one.
    EXPECT_TRUE(Raises<CMemoryException>([] { CArray<std::array<char, 1 << 20>>().SetSize(INT_MAX); }));
}

TEST(Array, RefusesIndicesThatDoNotExist)
{
    CArray<int> array{1, 2, 3};
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { array[3]; }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { array.SetAt(-1, 0); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { array.InsertAt(-1, 0); }));
    // 1 + INT_MAX overflows an int, so the range check must not rest on that sum.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { array.RemoveAt(1, INT_MAX); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { array.SetSize(-1); }));
    EXPECT_EQ(array, (CArray<int>{1, 2, 3}));
}

TEST(Array, GrowsFromItsOwnElements)
{
    CStringArray texts{L"long enough to live on the heap"};
    const CString first = texts[0];
    // The argument refers to an element of the array that is growing, so it must survive the move
    // to new storage. Index 2 is beyond the single element, and the gap at index 1 is filled with
    // an empty text.
    texts.InsertAt(2, texts[0]);
    // Returns the index of the first element added, 3. The six texts are then first, empty, first,
    // first, empty, first, and removing two from index 2 leaves first, empty, empty, first.
    EXPECT_EQ(texts.Append(texts), 3);
    texts.RemoveAt(2, 2);
    EXPECT_EQ(texts, (CStringArray{first, L"", L"", first}));
}

TEST(String, FormatsWideTextOfAnyLength)
{
    EXPECT_STREQ(FormatText(L"%s|%-3s|%c|100%%s|%6.2f|%d", CString(L"图表"), L"a", L'中', 2.5, -7),
                 L"图表|a  |中|100%s|  2.50|-7");
    for (const int length : {62, 63, 64, 100000})
    {
        CString text(L'x', length - 1);
        // The text is its own argument, so the result must be complete before the old characters
        // are given up.
        text.Format(L"%s.", text);
        EXPECT_EQ(text, CString(L'x', length - 1) + L'.') << length;
    }
}

TEST(String, ClampsPositionsAndEditsInPlace)
{
    CString text = L" Sheet1!A1:B2\t";
    EXPECT_STREQ(text.Trim().Left(text.Find(L'!')), L"Sheet1");
    // Positions outside the text are clamped: Left(-1) and Mid(99) are empty, Mid(10, INT_MAX) is
    // "B2", and Left(99) is the whole text.
    EXPECT_STREQ(text.Left(-1) + text.Mid(99) + text.Mid(10, INT_MAX) + text.Left(99), L"B2Sheet1!A1:B2");
    EXPECT_EQ(text.Find(L'!', 7), -1);
    // The ones just inserted are not searched again, so two matches give two replacements.
    EXPECT_EQ(text.Replace(L"1", L"11"), 2);
    EXPECT_STREQ(text, L"Sheet11!A11:B2");
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { text[text.GetLength() + 1]; }));
}

TEST(String, ConvertsFromTheThreadsCodePage)
{
    const LCID locale = GetThreadLocale();
    SetThreadLocale(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    const CString text("A\xD6\xD0");
    // Restored before the check, so that later tests run under the original locale; the conversion
    // has already happened in the constructor.
    SetThreadLocale(locale);
    EXPECT_EQ(text, L"A中");
}

TEST(Rect, MovesGrowsAndCombines)
{
    const CRect rect(10, 20, 30, 40);
    EXPECT_EQ(rect + CPoint(1, 2), CRect(11, 22, 31, 42));
    // Adding a rectangle moves each side outwards by its own amount: left 10 - 1, top 20 - 2,
    // right 30 + 3, bottom 40 + 4.
    EXPECT_EQ(rect + CRect(1, 2, 3, 4), CRect(9, 18, 33, 44));
    // The two only touch at x = 30. Right and bottom edges lie outside a rectangle, so the
    // intersection is empty.
    EXPECT_EQ(rect & CRect(30, 20, 50, 40), CRect());
    EXPECT_EQ(rect | CRect(), rect);
    EXPECT_TRUE(rect.PtInRect(rect.TopLeft()));
    EXPECT_FALSE(rect.PtInRect(CPoint(30, 25)));
    EXPECT_EQ(CPoint(MAKELPARAM(-3, -4)), CPoint(-3, -4));
}

TEST(File, OnDiskAndInMemoryBehaveAlike)
{
    CFile disk(L"classlib-test.tmp", CFile::modeCreate | CFile::modeReadWrite);
    CMemFile memory;
    for (CFile* file : {&disk, static_cast<CFile*>(&memory)})
    {
        file->Write("abcd", 4);
        // Moves to the "d", which "XY" overwrites and passes by one byte, so four bytes become
        // five.
        file->Seek(-1, CFile::end);
        file->Write("XY", 2);
        EXPECT_EQ(file->GetLength(), 5U);
        file->SeekToBegin();
        char text[9] = {};
        // Asking for more than is left is no error; the number read tells how much came.
        EXPECT_EQ(file->Read(text, 8), 5U);
        EXPECT_STREQ(text, "abcXY");
        EXPECT_EQ(file->GetPosition(), 5U);
        // From position 5 this would lead to -1, before the start of the file.
        EXPECT_TRUE(Raises<CFileException>([&] { file->Seek(-6, CFile::current); }));
    }

    // modeNoTruncate keeps the five bytes although modeCreate is given. Without a write flag the
    // file is open for reading only, so the write below must throw.
    ASSERT_TRUE(disk.Open(L"classlib-test.tmp", CFile::modeCreate | CFile::modeNoTruncate));
    EXPECT_EQ(disk.GetLength(), 5U);
    EXPECT_TRUE(Raises<CFileException>([&] { disk.Write("read-only", 9); }));
    disk.Close();
    DeleteFileW(L"classlib-test.tmp");
}

TEST(ModuleState, AnApplicationStartsInItsOwnModuleAndLeavesTheCallersAlone)
{
    struct CLibraryApp : CWinApp
    {
        using CWinApp::CWinApp;
        BOOL InitInstance() override
        {
            // Runs while the library's state is current, so it must clear the resource handle
            // there and leave the program's alone, which the last check confirms.
            AfxSetResourceHandle(nullptr);
            return TRUE;
        }
    };
    AFX_MODULE_STATE* library = AfxGetModuleStateOf(GetModuleHandleW(L"VantrelClassLib.dll"));
    const CWinApp programApp;
    const CLibraryApp libraryApp(L"library", library);

    ASSERT_TRUE(AfxDllMain(DLL_PROCESS_ATTACH, library));
    {
        // The library's state is current only until this block ends; the checks after it see the
        // program's again.
        AFX_MANAGE_STATE(library);
        EXPECT_EQ(AfxGetApp(), &libraryApp);
        EXPECT_STREQ(LoadText(IDS_GREETING), L"") << "must not fall back on the program's resources";
    }
    EXPECT_EQ(AfxGetApp(), &programApp);
    EXPECT_STREQ(LoadText(IDS_GREETING), L"Hello");
}
