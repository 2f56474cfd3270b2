#include "classlib/gdi/CClientDC.h"

#include "classlib/window/CWnd.h"

CClientDC::CClientDC(const CWnd* window) : m_hWnd(CWnd::HandleOf(window))
{
    // Without its window an object can still measure, but must not draw on the screen.
    m_bFromWindow = (!window || m_hWnd) && Attach(GetDC(m_hWnd));
    if (!m_bFromWindow)
        CreateCompatibleDC(nullptr);
}

CClientDC::~CClientDC()
{
    if (m_bFromWindow)
        ReleaseDC(m_hWnd, Detach());
}
