#pragma once

#include "classlib/base/Export.h"

#include <utility>

/// Owns one GDI object and deletes it. Creating into a wrapper that holds an object replaces that object.
class CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(CGdiObject&& other) noexcept : m_hObject(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept
    {
        Attach(other.Detach());
        return *this;
    }
    ~CGdiObject() { DeleteObject(); }

    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    /// Takes over a handle, and gives whether there is one.
    bool Attach(HGDIOBJ object)
    {
        DeleteObject();
        m_hObject = object;
        return object != nullptr;
    }
    HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
    bool DeleteObject() { return m_hObject && ::DeleteObject(Detach()); }
    /// Deleting a stock object does nothing, so it can be held like any other.
    bool CreateStockObject(int index) { return Attach(GetStockObject(index)); }

    HGDIOBJ m_hObject = nullptr;
};
