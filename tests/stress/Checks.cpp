/*
 * Judges a host after it has been played with: whether saving survives a round trip, whether a
 * drag wrote only to its own series, and whether a repeated round leaves resources behind. A
 * broken rule goes to journal::Fail, which ends the process, so the code after such a call can
 * count on the rule. CheckWrites also consumes the host's recorded writes and may send a button
 * release of its own, which clears the recorded messages.
 */
#include "tests/stress/Checks.h"

#include "classlib/base/CMemFile.h"
#include "tests/stress/Aim.h"
#include "tests/stress/Journal.h"
#include "tests/support/HeapBlocks.h"
#include "tests/support/WindowQueries.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// A single cell becomes a block of one, and the corners are put in order, so E4:A1 comes out as A1
// to E4. Contains relies on that order. A reference that names no sheet gets ownSheet.
std::optional<CellRange> Parse(LPCWSTR reference, int ownSheet)
{
    CellRange r;
    if (FakeWorkbook::ParseCellRef(reference, &r.col1, &r.row1, &r.sheet, nullptr))
        r = {r.col1, r.row1, r.col1, r.row1, r.sheet};
    else if (!FakeWorkbook::ParseRangeRef(reference, &r.col1, &r.row1, &r.col2, &r.row2, &r.sheet, nullptr))
        return std::nullopt;
    return CellRange{std::min(r.col1, r.col2), std::min(r.row1, r.row2), std::max(r.col1, r.col2),
                     std::max(r.row1, r.row2), r.sheet == CELL_NO_SHEET ? ownSheet : r.sheet};
}

bool Contains(const CellRange& outer, const CellRange& inner)
{
    return outer.sheet == inner.sheet && outer.col1 <= inner.col1 && inner.col2 <= outer.col2 &&
           outer.row1 <= inner.row1 && inner.row2 <= outer.row2;
}

/// The cells of what is selected, which the end of a click makes the component tell.
std::optional<CellRange> AskForSelection(TestHost& host, CPoint press)
{
    // Old messages are dropped first, so that the last one found below was sent by this release.
    // The message for a single cell carries column, row and sheet; the other carries both corners
    // and the sheet.
    host.messages.clear();
    OnLButtonUp(0, press.x, press.y, host.sheet, host.doc);
    if (host.messages.empty())
        return std::nullopt;
    const std::vector<int>& n = host.messages.back().numbers;
    return host.messages.back().message == WM_CHART_SELECTCELL ? CellRange{n[0], n[1], n[0], n[1], n[2]}
                                                               : CellRange{n[0], n[1], n[2], n[3], n[4]};
}

int CountWindows()
{
    return static_cast<int>(ThreadWindows().size());
}

struct Gauge
{
    const char* name;
    int (*read)();
    int level = 0;
};
} // namespace

void CheckSaving(const TestHost& host)
{
    if (host.ChartCount() == 0)
        return;
    const std::vector<BYTE> saved = host.SavedBytes();
    CMemFile first(saved);
    CMemFile second;
    CSheetChartArray* doc = CreateChartDoc();
    if (!Load(&first, 0, doc, FALSE, kFileMajor, kFileMinor) || !Save(&second, 0, doc))
        journal::Fail("what was saved does not load");
    DestroyChartDoc(doc);

    if (second.GetBytes() != saved)
    {
        // If one is merely a shortened form of the other, the offset is the length of the shorter
        // one.
        const auto offset = std::ranges::mismatch(saved, second.GetBytes()).in1 - saved.begin();
        journal::Fail("saved, loaded and saved again, the bytes differ from offset " + std::to_string(offset));
    }
    journal::Reached("checked", "saving");
}

void CheckWrites(TestHost& host, const std::optional<Drag>& drag)
{
    // Taking the writes leaves the list empty, so each call judges only what came since the last.
    const std::vector<FakeWorkbook::Write> writes = std::exchange(host.book.writes, {});
    if (writes.empty())
        return;
    const CChartData* data = TopChartData(host);
    if (!drag || !data)
        journal::Fail(Utf8(writes.front().cell) + " was written without a drag");

    std::vector<CellRange> touched;
    for (const FakeWorkbook::Write& write : writes)
    {
        const std::optional<CellRange> cell = Parse(write.cell.c_str(), 0);
        if (!cell || !std::isfinite(write.value))
            journal::Fail(std::to_string(write.value) + " was written to " + Utf8(write.cell));
        touched.push_back(*cell);
    }
    // The selected cells must lie in the same series as the written ones. After an interruption
    // the selection may be of something else, so it is not asked for.
    if (const auto selection = drag->interrupted ? std::nullopt : AskForSelection(host, drag->press))
        touched.push_back(*selection);

    // One range has to hold everything that was touched. Writes to B2 and C2 pass with a range
    // B2:C2, but fail if B2:B9 and C2:C9 are separate ranges. A reference that cannot be parsed
    // holds nothing.
    const auto holdsAll = [&](const CString& reference) {
        const std::optional<CellRange> series = Parse(reference, host.sheet);
        return series && std::ranges::all_of(touched, [&](const CellRange& cells) { return Contains(*series, cells); });
    };
    if (std::ranges::none_of(data->m_arrRanges, holdsAll))
        journal::Fail("a drag wrote outside its series, from " + Utf8(writes.front().cell) + " on");
    journal::Reached("dragged", data->m_dwType == CHART_TYPE_PIE ? "slice" : writes.size() == 1 ? "point" : "series");
}

void CheckForLeaks(const std::function<void()>& round)
{
    // Caches fill once, ours and the platform's. A leak is what grows every time that the same round is played.
    constexpr int kPlays = 4;
    // A gauge leaves this list after the first play that does not raise it. Heap blocks going 100,
    // 130, 130 are a cache that filled once; only what rises in all four plays is reported.
    std::vector<Gauge> rising = {
        {"GDI objects", CountGdiObjects}, {"windows", CountWindows}, {"heap blocks", CountHeapBlocks}};
    for (int play = 0; play < kPlays && !rising.empty(); ++play)
    {
        // The levels are read anew before every play, so each play is compared with the one before
        // it and not with the start.
        for (Gauge& gauge : rising)
            gauge.level = gauge.read();
        round();
        if (_heapchk() != _HEAPOK)
            journal::Fail("the heap is damaged");
        std::erase_if(rising, [](const Gauge& gauge) { return gauge.read() <= gauge.level; });
    }
    // The first gauge left ends the run, and the number reported is the growth over the last play
    // alone.
    for (const Gauge& gauge : rising)
        journal::Fail("leak of " + std::to_string(gauge.read() - gauge.level) + ' ' + gauge.name);
}
