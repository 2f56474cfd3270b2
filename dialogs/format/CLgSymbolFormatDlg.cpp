/*
 * Edits a fill pattern on one page and takes button texts from a resource text file. OnOK copies
 * the pattern back and gives the line the fill's colour.
 */
#include "dialogs/format/CLgSymbolFormatDlg.h"

#include "core/model/ResourceText.h"
#include "dialogs/format/CPatternDlg.h"
#include "resources/ResourceIds.h"

namespace
{
// Entries of the resource text file.
constexpr int kCancelEntry = 2060;
constexpr int kOKEntry = 2061;
} // namespace

IMPLEMENT_DYNAMIC(CLgSymbolFormatDlg, CTabbedFormatDlg)

CLgSymbolFormatDlg::CLgSymbolFormatDlg(CWnd* parent)
    : CTabbedFormatDlg(IDD_FORMAT_SYMBOL, parent), m_strCaption(LoadText(IDS_FORMAT_LEGEND_SYMBOL))
{
}

void CLgSymbolFormatDlg::AddPages()
{
    SetWindowText(m_strCaption);

    m_pPatternPage = AddPage<CPatternDlg>();
    m_pPatternPage->m_pattern = m_pattern;
    m_pPatternPage->m_crAutoFill = m_crAutoFill;
    LoadButtonTexts();
}

void CLgSymbolFormatDlg::LoadButtonTexts()
{
    CStringArray texts;
    // If the texts cannot be loaded, the buttons keep the ones they have.
    if (!LoadResourceStrings(g_strResourceFile, kCancelEntry, kOKEntry, &texts))
        return;

    // The texts are paired in entry order, so Cancel, with the lower number, comes first. An empty
    // text leaves its button unchanged.
    for (const auto& [button, text] : {std::pair(IDCANCEL, texts[0]), std::pair(IDOK, texts[1])})
    {
        if (!text.IsEmpty())
            SetDlgItemText(button, text);
    }
}

void CLgSymbolFormatDlg::OnOK()
{
    m_pattern = m_pPatternPage->m_pattern;
    m_pattern.crLine = m_pattern.crFill; // so that the series keeps its colour as a line
    CTabbedFormatDlg::OnOK();
}
