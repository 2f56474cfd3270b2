#pragma once

#include "classlib/gdi/CDC.h"

/// Puts back the whole state of a device context (objects, colours, modes, clipping) at the end of the scope.
class CSaveDCGuard
{
public:
    explicit CSaveDCGuard(CDC& dc) : m_hDC(dc), m_nSaved(dc.SaveDC()) {}
    CSaveDCGuard(const CSaveDCGuard&) = delete;
    CSaveDCGuard& operator=(const CSaveDCGuard&) = delete;

    ~CSaveDCGuard()
    {
        if (m_nSaved != 0)
            RestoreDC(m_hDC, m_nSaved);
    }

private:
    HDC m_hDC;
    int m_nSaved;
};
