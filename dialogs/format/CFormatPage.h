#pragma once

#include "classlib/base/CString.h"
#include "classlib/window/CDialog.h"

/// A page of a tabbed format dialog: a child dialog that edits its own copy of a record and never calls its host.
class CFormatPage : public CDialog
{
    DECLARE_DYNAMIC(CFormatPage)

public:
    /// Makes the page's window, hidden, in the parent that it was constructed with.
    bool CreatePage() { return Create(m_nTemplate); }

    virtual CString TabCaption() const = 0;

protected:
    CFormatPage(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    /// The interface string as a tab shows it, or `builtIn` when the language module has none.
    static CString LoadTabCaption(UINT id, const wchar_t* builtIn);
};
