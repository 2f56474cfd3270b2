#pragma once

#include "classlib/window/CWnd.h"

/// What dialogs and property sheets share: initialisation, the dialog keys and the modal loop.
class CLASSLIB_API CDialogWnd : public CWnd
{
    DECLARE_DYNAMIC(CDialogWnd)

    /// Runs the window with its owner disabled. Gives what it ended with; IDCANCEL when it was destroyed or a quit
    /// message came, which is handed on; -1 when it could not be opened.
    virtual INT_PTR DoModal();
    /// Ends a modal run, or destroys a modeless top-level window. A child stays: its life is its parent's business.
    void EndDialog(int result);
    /// Whether DoModal is running.
    bool IsModal() const { return m_bModal; }

    /// Gives TRUE to have the first control focused. If it throws, the window fails to open.
    virtual BOOL OnInitDialog() = 0;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    explicit CDialogWnd(CWnd* parent) : m_hParent(HandleOf(parent)) {}

    /// Creates the window under the given one, or else under the one given at construction.
    bool Open(HWND parent);
    /// Creates the platform's window, modeless, and gives it, or null.
    virtual HWND CreateDialogWindow(HWND parent) = 0;

    void OnDestroy();

    int m_nModalResult = IDCANCEL;

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnInitDialogMessage(WPARAM, LPARAM);
    void RunModalLoop();

    HWND m_hParent;
    bool m_bInitialised = false;
    bool m_bModal = false;
    bool m_bEnded = false;
};
