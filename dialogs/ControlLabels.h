#pragma once

#include <windows.h>

#include <span>

class CWnd;

/// One row of a dialog's label table: the control shows the interface string followed by the suffix.
struct ControlLabel
{
    int control;
    UINT text;
    const wchar_t* suffix = L"";
};

/// Gives the controls of `dialog` their texts in the current language.
void SetControlLabels(CWnd& dialog, std::span<const ControlLabel> labels);
