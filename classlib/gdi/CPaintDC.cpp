#include "classlib/gdi/CPaintDC.h"

#include "classlib/window/CWnd.h"

CPaintDC::CPaintDC(const CWnd* window) : m_hWnd(CWnd::HandleOf(window))
{
    Attach(BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    EndPaint(m_hWnd, &m_ps);
}
