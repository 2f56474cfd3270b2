// The objects that stand in for windows which have none of their own, or whose own may not last.

#include "classlib/window/CWnd.h"

#include <mutex>
#include <unordered_map>

namespace
{
class CStandIns
{
public:
    CWnd* Get(HWND window, bool lasting)
    {
        const std::lock_guard lock(m_mutex);
        if (m_entries.size() >= m_nSweepAt)
            Sweep(window);
        Entry& entry = AfxAllocate([&]() -> Entry& { return m_entries[window]; });
        entry.object.Attach(window);
        entry.lasting = entry.lasting || lasting;
        return &entry.object;
    }

    void SweepNow()
    {
        const std::lock_guard lock(m_mutex);
        Sweep(nullptr);
    }

private:
    static constexpr std::size_t kSweepInterval = 256;

    struct Entry
    {
        CWnd object;
        bool lasting = false;
    };

    /// Drops the stand-ins of destroyed windows, but for those that somebody may have kept.
    void Sweep(HWND wanted)
    {
        std::erase_if(m_entries, [wanted](const auto& item) {
            return !item.second.lasting && item.first != wanted && !IsWindow(item.first);
        });
        m_nSweepAt = m_entries.size() + kSweepInterval;
    }

    std::mutex m_mutex;
    std::unordered_map<HWND, Entry> m_entries;
    std::size_t m_nSweepAt = kSweepInterval;
};

CStandIns& StandIns()
{
    // Never destroyed: a kept pointer must hold while other modules shut down.
    static CStandIns& standIns = *new CStandIns;
    return standIns;
}
} // namespace

CWnd* CWnd::FromHandle(HWND window)
{
    return window ? StandIns().Get(window, true) : nullptr;
}

CWnd* CWnd::Lookup(HWND window)
{
    CWnd* own = FromHandlePermanent(window);
    return own || !window ? own : StandIns().Get(window, false);
}

void CWnd::DeleteTempMap()
{
    StandIns().SweepNow();
}
