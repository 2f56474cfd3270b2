#include "classlib/gdi/CWindowDC.h"

#include "classlib/window/CWnd.h"

CWindowDC::CWindowDC(const CWnd* window) : m_hWnd(CWnd::HandleOf(window))
{
    // Without its window an object can still measure, but must not draw on the screen.
    m_bFromWindow = (!window || m_hWnd) && Attach(GetWindowDC(m_hWnd));
    if (!m_bFromWindow)
        CreateCompatibleDC(nullptr);
}

CWindowDC::~CWindowDC()
{
    if (m_bFromWindow)
        ReleaseDC(m_hWnd, Detach());
}
