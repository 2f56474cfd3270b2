#pragma once

#include "classlib/window/CWnd.h"
#include "core/model/PatternProperty.h"

#include <optional>

/// Runs one of the dialogs that format a series or a point. Nothing when the user cancels.
template <class Dialog>
std::optional<tagPATTERNPROPERTY> RunPatternDialog(CWnd* parent, const tagPATTERNPROPERTY& current, UINT captionId,
                                                   COLORREF automatic)
{
    Dialog dialog(parent);
    dialog.m_pattern = current;
    dialog.m_crAutoFill = automatic;
    if (const CString caption = LoadText(captionId); !caption.IsEmpty())
        dialog.m_strCaption = caption;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.m_pattern;
}
