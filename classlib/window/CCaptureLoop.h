#pragma once

#include "classlib/window/CWnd.h"

/// The message loop of a drag. It holds the mouse capture for its scope, unless some window has it already:
///
///     CCaptureLoop loop(window);
///     for (MSG message; loop.Next(message);)
///         ...handle it, leave the loop, or DispatchMessage(&message)...
class CLASSLIB_API CCaptureLoop
{
public:
    explicit CCaptureLoop(const CWnd& window);
    ~CCaptureLoop();
    CCaptureLoop(const CCaptureLoop&) = delete;
    CCaptureLoop& operator=(const CCaptureLoop&) = delete;

    /// Whether the loop got the capture and still has it.
    bool HasCapture() const { return m_hWnd && GetCapture() == m_hWnd; }
    /// Waits for the next message. Gives false once the capture is lost, and at a quit message, which is handed on.
    bool Next(MSG& message);
    bool MetQuit() const { return m_bMetQuit; }

private:
    HWND m_hWnd;
    bool m_bMetQuit = false;
};
