#pragma once

#include "classlib/gdi/CDC.h"

/// Keeps a pen, brush, font or bitmap selected until the end of the scope. Declare it after the object it selects.
class CSelectGuard
{
public:
    CSelectGuard(CDC& dc, const CGdiObject& object) : CSelectGuard(dc, object.m_hObject) {}
    /// For an object that somebody else owns, such as a stock object.
    CSelectGuard(CDC& dc, HGDIOBJ object) : m_hDC(dc), m_hPrevious(object ? dc.SelectObject(object) : nullptr) {}
    /// A temporary would be deleted while it is selected.
    CSelectGuard(CDC& dc, const CGdiObject&& object) = delete;
    CSelectGuard(const CSelectGuard&) = delete;
    CSelectGuard& operator=(const CSelectGuard&) = delete;

    ~CSelectGuard()
    {
        if (m_hPrevious)
            SelectObject(m_hDC, m_hPrevious);
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};
