#pragma once

#include "classlib/gdi/CDC.h"

class CWnd;

/// The device context of a whole window, frame included; of the screen for a null window.
class CLASSLIB_API CWindowDC : public CDC
{
public:
    explicit CWindowDC(const CWnd* window);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
    bool m_bFromWindow = false;
};
