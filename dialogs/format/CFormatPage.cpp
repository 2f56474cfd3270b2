/*
 * Picks a tab's caption: the loaded string, cut to 31 characters, or else the built-in text.
 */
#include "dialogs/format/CFormatPage.h"

namespace
{
constexpr int kLongestTabCaption = 31;
}

IMPLEMENT_DYNAMIC(CFormatPage, CDialog)

CString CFormatPage::LoadTabCaption(UINT id, const wchar_t* builtIn)
{
    const CString caption = LoadText(id);
    return caption.IsEmpty() ? CString(builtIn) : caption.Left(kLongestTabCaption);
}
