#pragma once

#include "classlib/gdi/CDC.h"

class CWnd;

/// The device context with which a window answers WM_PAINT.
class CLASSLIB_API CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};
