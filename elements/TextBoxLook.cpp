/*
 * Lets the user edit a copy of a text box's look in the format dialog; the caller's look stays as
 * it was.
 */
#include "elements/TextBoxLook.h"

#include "dialogs/format/CChartFormatDlg.h"

TextBoxLook::TextBoxLook(const tagPATTERNPROPERTY& box, const LOGFONTW& face, COLORREF textColor, const CString& sample)
    : pattern(box), font{face, textColor, sample}
{
}

std::optional<TextBoxLook> AskTextBoxLook(CWnd* parent, UINT captionId, const TextBoxLook& current)
{
    CChartFormatDlg dialog(parent);
    dialog.m_pattern = current.pattern;
    dialog.m_font = current.font;
    dialog.m_strCaption = LoadText(captionId);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;

    TextBoxLook chosen(dialog.m_pattern, dialog.m_font.lf, dialog.m_font.crColor, dialog.m_font.strText);
    // OK without a change gives nothing, just as Cancel does, so the caller has no edit to apply.
    if (chosen == current)
        return std::nullopt;
    return chosen;
}
