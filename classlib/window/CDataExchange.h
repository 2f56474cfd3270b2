#pragma once

#include "classlib/window/CWnd.h"

/// One pass of DoDataExchange between a window's controls and its members.
class CLASSLIB_API CDataExchange
{
public:
    /// The control with this id; one that the template lacks raises CInvalidArgException.
    HWND PrepareCtrl(int id) const;

    /// TRUE from the controls to the members, FALSE the other way.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

/// Subclasses the control with the object, the first time round.
CLASSLIB_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
CLASSLIB_API void DDX_Check(CDataExchange* exchange, int id, int& checked);
