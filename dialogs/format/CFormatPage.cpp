#include "dialogs/format/CFormatPage.h"

namespace
{
constexpr int kLongestTabCaption = 31;
}

IMPLEMENT_DYNAMIC(CFormatPage, CDialog)

CFormatPage::CFormatPage(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_nTemplate(templateId), m_pHost(parent)
{
}

bool CFormatPage::CreatePage()
{
    return Create(m_nTemplate, m_pHost);
}

BOOL CFormatPage::PreTranslateMessage(MSG*)
{
    // The keyboard is the host's: Tab must leave the page, and Enter and Escape close the whole dialog.
    return FALSE;
}

CString CFormatPage::LoadTabCaption(UINT id, const wchar_t* builtIn)
{
    const CString caption = LoadText(id);
    return caption.IsEmpty() ? CString(builtIn) : caption.Left(kLongestTabCaption);
}
