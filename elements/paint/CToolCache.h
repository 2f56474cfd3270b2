#pragma once

#include "classlib/gdi/CDC.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// The pens, brushes or fonts of one draw, each made once. It is bounded, because every point of a chart may have a
/// look of its own while a process has only so many GDI handles.
template <class Key, class Tool>
class CToolCache
{
public:
    /// Selects the tool for key into dc, making it with `create(tool)` the first time.
    template <class Create>
    void Select(CDC& dc, const Key& key, Create create)
    {
        if (m_current < m_tools.size() && m_tools[m_current].first == key)
            return;

        auto found = std::ranges::find(m_tools, key, &Entry::first);
        std::vector<Entry> retired; // outlives the selection below, since one of its tools is still in use
        if (found == m_tools.end())
        {
            if (m_tools.size() == kCapacity)
                retired.swap(m_tools);
            found = m_tools.emplace(m_tools.end(), key, Tool());
            create(found->second);
        }
        dc.SelectObject(found->second.GetSafeHandle());
        m_current = found - m_tools.begin();
    }

    /// The key of the tool selected last, if one is.
    const Key* Current() const { return m_current < m_tools.size() ? &m_tools[m_current].first : nullptr; }

    /// Deletes the tools; none of them may still be selected.
    void Clear() { m_tools.clear(); }

private:
    using Entry = std::pair<Key, Tool>;
    static constexpr std::size_t kCapacity = 64;

    std::vector<Entry> m_tools;
    std::size_t m_current = 0;
};
