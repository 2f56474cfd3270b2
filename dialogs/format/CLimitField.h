#pragma once

#include "classlib/base/CString.h"

class CWnd;

/// One limit of the value axis, with the check box that fixes it and the edit that holds its value.
class CLimitField
{
public:
    CLimitField(CWnd& page, int checkBox, int edit) : m_page(page), m_nCheckBox(checkBox), m_nEdit(edit) {}

    /// Writes the limit into the controls; the edit of a limit that is not fixed keeps its text.
    void Show();
    /// Takes the limit from the controls; one that is not fixed keeps its value, and so does one whose text is no
    /// number.
    void Read();
    /// Whether the limit is fixed at a text that is no number, as Read last found.
    bool IsRefused() const { return m_bRefused; }
    /// Puts the focus in the edit, with its text selected.
    void Focus() const;

    bool m_bFixed = false;
    double m_dValue = 0;

private:
    CWnd& m_page;
    int m_nCheckBox;
    int m_nEdit;

    // A text cannot show every digit of a value, so one that the user has left alone stands for the value behind it.
    CString m_strShown;
    double m_dShown = 0;
    bool m_bRefused = false;
};
