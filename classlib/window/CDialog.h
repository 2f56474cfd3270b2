#pragma once

#include "classlib/window/CDataExchange.h"
#include "classlib/window/CDialogWnd.h"

/// A dialog made from a template of the current resource module: modal, modeless, or a child of another window.
/// Without that template it fails to open.
class CLASSLIB_API CDialog : public CDialogWnd
{
    DECLARE_DYNAMIC(CDialog)

    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr) : CDialogWnd(parent), m_nTemplate(templateId) {}

    /// Opens the dialog modeless.
    bool Create(UINT templateId, CWnd* parent = nullptr);

    /// Loads the controls through DoDataExchange.
    BOOL OnInitDialog() override;
    /// Moves the focus as the Tab key would, selecting an edit's text.
    void GotoDlgCtrl(const CWnd* control)
    {
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(HandleOf(control)), TRUE);
    }

protected:
    /// Reads the controls through DoDataExchange and ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    HWND CreateDialogWindow(HWND parent) override;
    bool HasTemplate() const;

    UINT m_nTemplate;

    DECLARE_MESSAGE_MAP()
};
