#pragma once

#include "classlib/window/CWnd.h"
#include "core/model/FontProperty.h"
#include "core/model/PatternProperty.h"

#include <optional>

/// How a box with text in it looks: the chart area, the legend or a title.
struct TextBoxLook
{
    TextBoxLook(const tagPATTERNPROPERTY& box, const LOGFONTW& face, COLORREF textColor, const CString& sample = {});

    tagPATTERNPROPERTY pattern;
    tagFONTPROPERTY font;

    bool operator==(const TextBoxLook&) const = default;
};

/// Runs the pattern and font dialog. Gives the new look when the user confirmed a change.
std::optional<TextBoxLook> AskTextBoxLook(CWnd* parent, UINT captionId, const TextBoxLook& current);
