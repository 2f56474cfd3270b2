#include "classlib/window/CCaptureLoop.h"

#include "classlib/window/MessageLoop.h"

CCaptureLoop::CCaptureLoop(const CWnd& window) : m_hWnd(GetCapture() ? nullptr : window.m_hWnd)
{
    if (m_hWnd)
        SetCapture(m_hWnd);
}

CCaptureLoop::~CCaptureLoop()
{
    if (HasCapture())
        ReleaseCapture();
}

bool CCaptureLoop::Next(MSG& message)
{
    if (!HasCapture())
        return false;
    m_bMetQuit = !AfxGetNestedMessage(message);
    if (m_bMetQuit)
        return false;
    if (HasCapture())
        return true;
    // The capture went during the wait, so this message is not the drag's.
    AfxDispatchMessage(message);
    return false;
}
