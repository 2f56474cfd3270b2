#include "core/chart/CSheetChartArray.h"

#include "core/chart/CChart.h"

#include <algorithm>

namespace
{
/// Whether a character in front of a name makes it the tail of a longer one, as "Data" is of "MyData".
bool ContinuesName(wchar_t character)
{
    WORD kind = 0;
    WORD detail = 0;
    GetStringTypeW(CT_CTYPE1, &character, 1, &kind);
    GetStringTypeW(CT_CTYPE3, &character, 1, &detail);
    // Many scripts end a letter with a mark, and rare ideographs take two units.
    return character == L'_' || IS_LOW_SURROGATE(character) || (kind & (C1_ALPHA | C1_DIGIT | C1_BLANK)) != 0 ||
           (detail & (C3_NONSPACING | C3_VOWELMARK)) != 0;
}

void ReplaceSheetPrefix(CString& reference, const CString& from, const CString& to)
{
    CString result;
    int copied = 0;
    for (int at = reference.Find(from); at >= 0; at = reference.Find(from, std::max(copied, at + 1)))
    {
        if (at > 0 && ContinuesName(reference[at - 1]))
            continue;
        result += reference.Mid(copied, at - copied) + to;
        copied = at + from.GetLength();
    }
    reference = result + reference.Mid(copied);
}

void ReplaceSheetPrefix(CChartData& data, const CString& from, const CString& to)
{
    for (CString& range : data.m_arrRanges)
        ReplaceSheetPrefix(range, from, to);
    for (CString& name : data.m_arrNameRefs)
        ReplaceSheetPrefix(name, from, to);
    ReplaceSheetPrefix(data.m_strCategoryRange, from, to);
}
} // namespace

CSheetChartArray::CSheetChartArray() = default;

CSheetChartArray::~CSheetChartArray()
{
    DestroySheets(0, GetSize());
    // The windows are the host's: their objects must not take them along.
}

CSheetChart* CSheetChartArray::FindSheet(int sheet) const
{
    return m_sheets.IsValidIndex(sheet) ? m_sheets[sheet].get() : nullptr;
}

CSheetChart& CSheetChartArray::GrowToSheet(int sheet)
{
    while (GetSize() <= sheet)
        m_sheets.Add(std::make_unique<CSheetChart>(GetSize()));
    return SheetAt(sheet);
}

void CSheetChartArray::GrowTo(int total)
{
    if (total > 0)
        GrowToSheet(total - 1);
}

void CSheetChartArray::InsertSheets(int index, int count, int total)
{
    if (count > 0 && (index < 0 || index > std::max(GetSize(), total)))
        AfxThrowInvalidArgException();
    GrowTo(total);
    for (int i = 0; i < count; ++i)
        m_sheets.InsertAt(index, std::make_unique<CSheetChart>(index));
    Renumber();
}

void CSheetChartArray::DeleteSheets(int start, int count, int total)
{
    if (start < 0 || count < 0 || count > std::max(GetSize(), total) - start)
        AfxThrowInvalidArgException();
    GrowTo(total);
    DestroySheets(start, count);
    GrowTo(1);
}

void CSheetChartArray::DestroySheets(int start, int count)
{
    // Dying charts close their windows, which lets the host call back in: by then the document must be whole again.
    const auto first = std::make_move_iterator(m_sheets.begin() + start);
    const std::vector<std::unique_ptr<CSheetChart>> removed(first, first + count);
    m_sheets.RemoveAt(start, count);
    Renumber();
}

void CSheetChartArray::Renumber()
{
    for (int sheet = 0; sheet < GetSize(); ++sheet)
        SheetAt(sheet).m_nSheet = sheet;
}

void CSheetChartArray::RenameSheet(const CString& oldName, const CString& newName)
{
    if (oldName.IsEmpty())
        return;
    for (const auto& sheet : m_sheets)
    {
        for (const auto& chart : sheet->Charts())
        {
            // An open sheet's working copy would bring the old name back.
            for (CChartData* data : {chart->m_pData, chart->m_pWorkData.get()})
            {
                if (data)
                    ReplaceSheetPrefix(*data, oldName + L'!', newName + L'!');
            }
        }
    }
}

CWnd* CSheetChartArray::WindowObject(HWND window)
{
    if (!window)
        return nullptr;
    CWnd& object = m_windows[window];
    object.Attach(window);
    return &object;
}
