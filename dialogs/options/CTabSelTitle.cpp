/*
 * Edits the texts of three titles in the working copy. ShowOptions fills the edits; CommitEdits
 * takes them back, both when an edit loses the focus and, through the base page's OnKillActive,
 * when the page is left. Unlike the other option pages, it stores nothing on a click.
 */
#include "dialogs/options/CTabSelTitle.h"

#include "core/chart/CChart.h"
#include "resources/ResourceIds.h"

#include <array>

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_CHART_TITLE_LABEL, IDS_CHART_TITLE, L"(&T)"},
    {IDC_CATEGORY_TITLE_LABEL, IDS_CATEGORY_AXIS_LABEL, L"(&G)"},
    {IDC_VALUE_TITLE_LABEL, IDS_VALUE_AXIS_LABEL, L"(&V)"},
};

// `title` refers into the CChartData given to TitleEdits, so assigning through an entry changes
// that data, which must outlive the entry.
struct TitleEdit
{
    int control;
    tagTITLEPROPERTY& title;
};

std::array<TitleEdit, 3> TitleEdits(CChartData& data)
{
    return {{{IDC_CHART_TITLE, data.m_title},
             {IDC_CATEGORY_TITLE, data.m_axisX.title},
             {IDC_VALUE_TITLE, data.m_axisY.title}}};
}

const wchar_t* ShownText(const tagTITLEPROPERTY& title)
{
    return title.bShow ? title.szText : L"";
}
} // namespace

IMPLEMENT_DYNAMIC(CTabSelTitle, COptionPage)

CTabSelTitle::CTabSelTitle(CChart& chart) : COptionPage(chart, IDD_OPTIONS_TITLES, IDS_TITLES, kLabels) {}

void CTabSelTitle::ShowOptions()
{
    for (const auto& [control, title] : TitleEdits(m_workData))
        SetDlgItemText(control, ShownText(title));
    const bool hasAxes = !IsPieChart(&m_workData);
    EnableControl(IDC_CATEGORY_TITLE, hasAxes);
    EnableControl(IDC_VALUE_TITLE, hasAxes);
}

bool CTabSelTitle::CommitEdits()
{
    for (const auto& [control, title] : TitleEdits(m_workData))
    {
        // Merely passing through an edit must not erase the text of a hidden title.
        const CString text = GetDlgItemText(control);
        if (text == ShownText(title))
            continue;
        title.SetText(text);
        title.bShow = title.HasText();
        // After a text longer than kMaxTextLength, the edit is filled again from szText, so that
        // it shows what the title really holds.
        if (text.GetLength() > tagTITLEPROPERTY::kMaxTextLength)
            SetDlgItemText(control, title.szText);
        InvalidatePreview();
    }
    return true;
}

BOOL CTabSelTitle::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != EN_KILLFOCUS)
        return COptionPage::OnCommand(wParam, lParam);
    CommitEdits();
    return TRUE;
}
