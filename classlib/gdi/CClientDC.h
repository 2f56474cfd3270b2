#pragma once

#include "classlib/gdi/CDC.h"

class CWnd;

/// The device context of a window's client area; of the screen for a null window.
class CLASSLIB_API CClientDC : public CDC
{
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC() override;

private:
    HWND m_hWnd;
    bool m_bFromWindow = false;
};
