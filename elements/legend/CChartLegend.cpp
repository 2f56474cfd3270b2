/*
 * Draw runs AutoSize on each paint: it measures the entries in their own fonts, fits the box to
 * them when the data allows that, and then lays the entries out in the box. The layout leaves its
 * results in m_sizes, m_cutNames, m_entryRects, m_scale, m_nShown and m_rcMore, which drawing and
 * hit testing read until the next layout. The lists are indexed like the entries, so a change to
 * one has to be made to the others. Both fits share one Measurements map, which lives for a single
 * AutoSize call and saves measuring the same texts twice. Boxes are stored relative to the chart
 * and shifted by m_ptOrigin when painted.
 */
#include "elements/legend/CChartLegend.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "core/model/Palette.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <map>

namespace
{

constexpr int kHandleSize = 7;

// The room that an entry keeps for its symbol, as a multiple of the text's height.
constexpr double kLineSampleRoom = 2.75;
constexpr double kSquareRoom = 1.25;

/// The box is painted this much wider than it is stored.
constexpr int kRightPadding = 3;

/// Measured in place of an empty text, so that its entry has a height.
constexpr std::wstring_view kStandInText = L"123";

/// Ends a cut name, and stands for the entries that have no room.
constexpr std::wstring_view kEllipsis = L"\u2026";

/// Draws no symbol: the entry that stands for the ones without room has none.
constexpr tagPATTERNPROPERTY kNoSymbol = [] {
    tagPATTERNPROPERTY pattern;
    pattern.nFillMode = pattern.nLineMode = pattern.nMarkerMode = MODE_NONE;
    return pattern;
}();

} // namespace

// Keeps the sign of lfHeight, since GDI reads a negative value as a character height and a
// positive one as a cell height. With height 12 and natural 16, an lfHeight of -20 becomes -15.
// The result is at least 1 in size, because 0 would ask GDI for its default height; a font that
// already has 0 stays as it is.
LOGFONTW CChartLegend::TextScale::Apply(LOGFONTW font) const
{
    if (height != natural && natural > 0 && font.lfHeight != 0)
    {
        const int scaled = std::max(Round(std::abs(font.lfHeight) * Ratio(height, natural)), 1);
        font.lfHeight = font.lfHeight < 0 ? -scaled : scaled;
    }
    return font;
}

CChartLegend::CChartLegend(CChart& chart) : m_chart(chart), m_tracker(chart, kHandleSize)
{
    // Virtual calls made from here, such as SymbolRoom, reach this class and not a derived one, so
    // a derived legend is measured by its own rules only from the first AutoSize on.
    m_sizes = CChartLegend::MeasureEntries({}, kAllEntries);
    PlaceDefault(m_sizes);
    // Needed although PlaceDefault syncs too: that returns early when the data already has a box.
    SyncTracker();
}

CChartData& CChartLegend::Data() const
{
    return m_chart.Data();
}

int CChartLegend::EntryCount() const
{
    return Data().SeriesCount();
}

tagFONTPROPERTY CChartLegend::EntryText(int index) const
{
    return Data().m_arrSeries[index].font;
}

// The reference points into the series' records, so copy the pattern before anything that may
// replace them, such as a dialog.
const tagPATTERNPROPERTY& CChartLegend::EntryPattern(int index) const
{
    return Data().m_arrSeries[index].pattern;
}

bool CChartLegend::ShowsLineSamples() const
{
    return (Data().m_dwType & CHART_TYPE_LINE) != 0;
}

CSize CChartLegend::TextExtent(const LOGFONTW& font, const CString& text) const
{
    return m_chart.MeasureText(font, text.IsEmpty() ? kStandInText : text.View());
}

int CChartLegend::SymbolRoom(int textHeight) const
{
    // Text 16 high keeps 44 for a line sample and 20 for a square.
    return Truncate((ShowsLineSamples() ? kLineSampleRoom : kSquareRoom) * textHeight);
}

// Each width includes the symbol's room. A count above the number of series, such as kAllEntries,
// means all of them, and a negative one gives no entries.
LegendSizes CChartLegend::MeasureEntries(const TextScale& scale, int count) const
{
    LegendSizes sizes;
    const auto& all = Data().m_arrSeries;
    sizes.entries.reserve(std::max(std::min(count, all.GetSize()), 0));
    for (int index = 0; index < std::min(count, all.GetSize()); ++index)
    {
        const CSize text = TextExtent(scale.Apply(all[index].font.lf), all[index].font.strText);
        sizes.Add(CSize(text.cx + SymbolRoom(text.cy), text.cy));
    }
    return sizes;
}

// Leaves a box that is already set alone, and never gives one to loaded data, even if its box is
// empty.
void CChartLegend::PlaceDefault(const LegendSizes& sizes)
{
    CChartData& data = Data();
    if (!data.m_rcLegend.IsRectEmpty() || data.m_bLoaded)
        return;

    data.m_rcLegend = DefaultLegendBox(sizes, data.m_rcChart, m_chart.GetMargin());
    SyncTracker();
}

// The stored box is chart-relative and the tracker's is in window coordinates. Call this after
// changing m_rcLegend, or the handles stay at the old place.
void CChartLegend::SyncTracker()
{
    m_tracker.m_rect = Data().m_rcLegend + m_chart.m_ptOrigin;
}

void CChartLegend::AutoSize()
{
    const LegendSizes natural = MeasureEntries({}, kAllEntries);
    Measurements measured;
    // The box has to be settled first, because the layout fits the entries into whatever box it
    // finds.
    if (Data().m_bAutoLegend && !Data().m_bLoaded)
        FitBoxToEntries(natural, measured);
    LayoutEntries(natural, measured);
}

int CChartLegend::Padding() const
{
    return ColumnPadding(Data().m_rcChart.Size());
}

void CChartLegend::FitBoxToEntries(const LegendSizes& natural, Measurements& measured)
{
    PlaceDefault(natural); // The data may have been replaced by some that was never drawn.
    CChartData& data = Data();
    const int height = m_chart.ElementBounds().Height();
    // A box of the widest size leaves a cut name what is left of it without its padding.
    const auto [fit, sizes] = Fit(natural, CSize(m_chart.LegendRoom() - Padding(), height), 0, measured);
    // TakeFit is called here for the sizes it returns. The members it sets are overwritten when
    // LayoutEntries calls it again with the final box.
    data.m_rcLegend = FittedBox(data.m_rcLegend, TakeFit(fit, natural, sizes), data.m_rcChart.Size(), height);
    m_chart.ClampElementRect(&data.m_rcLegend);
}

// A height not asked for before starts with an empty record. If 3 entries are known and 5 are
// wanted, all 5 are measured again. References into the map survive the adding of other heights,
// but a repeated measurement at the same height replaces what they show.
const LegendSizes& CChartLegend::MeasuredAt(int height, int count, int tallest, Measurements& measured) const
{
    LegendSizes& known = measured[height];
    if (known.Count() < count)
        known = MeasureEntries({height, tallest}, count);
    return known;
}

// The returned sizes are a reference to either natural or a record in measured, so both must
// outlive the result.
std::pair<LegendFit, const LegendSizes&> CChartLegend::Fit(const LegendSizes& natural, CSize box, int padding,
                                                           Measurements& measured) const
{
    // At the natural height the entries are the ones measured already.
    const auto sizesAt = [&](int height, int count) -> const LegendSizes& {
        return height == natural.tallest ? natural : MeasuredAt(height, count, natural.tallest, measured);
    };
    // FitEntries gets exactly the first count sizes. When more are known they are added up anew,
    // so that totals such as widest cover these entries alone.
    const auto measure = [&](int height, int count) {
        const LegendSizes& known = sizesAt(height, count);
        if (known.Count() == count)
            return known;
        LegendSizes first;
        first.entries.reserve(count);
        std::for_each_n(known.entries.begin(), count, [&](CSize entry) { first.Add(entry); });
        return first;
    };
    // Handed over by reference, the measure needs no allocation: most legends fit at once and never call it.
    const LegendFit fit = FitEntries(box, padding, natural, kLegibleTextHeight, std::cref(measure));
    return {fit, sizesAt(fit.textHeight, fit.shown)};
}

// Fills m_sizes with one size per entry, zero for those without room, so that its indexes match
// the entries. The returned list is compact instead: with 8 entries of which 5 fit, it holds 5
// sizes and a sixth for the ellipsis entry.
LegendSizes CChartLegend::TakeFit(const LegendFit& fit, const LegendSizes& natural, const LegendSizes& measured)
{
    m_scale = {fit.textHeight, natural.tallest};
    const int count = natural.Count();
    // Also bounded by the measured sizes, which the loop reads by index.
    m_nShown = std::min({fit.shown, count, measured.Count()});
    m_sizes.Clear();
    m_sizes.entries.reserve(count);
    m_cutNames.clear();
    LegendSizes shown;
    shown.entries.reserve(m_nShown + 1);
    for (int index = 0; index < count; ++index)
    {
        CSize size;
        if (index < m_nShown)
        {
            size = measured.entries[index];
            // A widest of zero cuts nothing, and entries of no height, such as slices that are not
            // plotted, are passed over.
            if (fit.widest > 0 && size.cx > fit.widest && size.cy > 0)
            {
                const tagFONTPROPERTY text = EntryText(index);
                const LOGFONTW font = m_scale.Apply(text.lf);
                // Grows the list at the first cut only; later calls change nothing. Readers must
                // therefore check its size before indexing it.
                m_cutNames.resize(count);
                // At small heights the symbol is drawn wider than its room, and the name's end would cross the box.
                const bool line = ShowsLineSamples();
                const int indent = std::max(SymbolRoom(size.cy), TextIndent(SymbolRect({}, size.cy, line), line));
                m_cutNames[index] = CutName(font, text.strText, fit.widest - indent);
                // Measured again because the cut falls between whole characters, so the name may
                // end up narrower than its limit.
                size.cx = TextExtent(font, m_cutNames[index]).cx + indent;
            }
            shown.Add(size);
        }
        m_sizes.Add(size);
    }
    if (m_nShown < count)
    {
        // The ellipsis takes the font of the first entry left out, as it does in DrawMore, so its
        // measured size matches what is painted.
        const CSize more = TextExtent(m_scale.Apply(EntryText(m_nShown).lf), CString(kEllipsis));
        shown.Add(CSize(more.cx + SymbolRoom(more.cy), more.cy));
    }
    return shown;
}

// The ellipsis is paid for first: with a width of 60 and an ellipsis of 10, the name gets 50. If
// nothing remains, the result is the ellipsis alone.
CString CChartLegend::CutName(const LOGFONTW& font, const CString& name, int width) const
{
    const std::wstring_view text = name.View();
    const int room = width - TextExtent(font, CString(kEllipsis)).cx;
    int length = room > 0 ? m_chart.CountFittingCharacters(font, text, room) : 0;
    // A trailing high surrogate is half a character, and a space would leave a gap before the
    // ellipsis: "North " becomes "North…".
    while (length > 0 && (IS_HIGH_SURROGATE(text[length - 1]) || iswspace(text[length - 1])))
        --length;
    return CString(text.substr(0, length)) + CString(kEllipsis);
}

void CChartLegend::LayoutEntries(const LegendSizes& natural, Measurements& measured)
{
    CChartData& data = Data();
    CRect bounds = data.m_rcChart;
    bounds.DeflateRect(1, 1);
    data.m_rcLegend.NormalizeRect();
    // The corrected box is written back to the data, so a box that lay outside the chart stays
    // moved after this paint.
    data.m_rcLegend = ClampRectInto(data.m_rcLegend, bounds);
    SyncTracker();

    const auto [fit, sizes] = Fit(natural, data.m_rcLegend.Size(), Padding(), measured);
    const std::vector<CRect> rects = LayOutEntries(TakeFit(fit, natural, sizes), data.m_rcLegend);
    // TakeFit must have run by now, as it sets both m_sizes and m_nShown. Entries without room
    // keep an empty rectangle, and the one left over at the end of rects belongs to the ellipsis
    // entry.
    m_entryRects.assign(m_sizes.Count(), CRect());
    std::copy_n(rects.begin(), m_nShown, m_entryRects.begin());
    m_rcMore = m_nShown < m_sizes.Count() ? rects.back() : CRect();
}

tagFONTPROPERTY CChartLegend::ShownText(int index) const
{
    tagFONTPROPERTY text = EntryText(index);
    text.lf = m_scale.Apply(text.lf);
    if (index < std::ssize(m_cutNames) && !m_cutNames[index].IsEmpty())
        text.strText = m_cutNames[index];
    return text;
}

CRect CChartLegend::SymbolRectOf(int index) const
{
    return SymbolRect(m_entryRects[index], m_sizes.entries[index].cy, ShowsLineSamples());
}

// Drops the selection even for an index out of range. The lists are shortened together so that
// later entries still match their series before the next layout; m_cutNames may be empty and is
// checked by itself.
void CChartLegend::RemoveEntry(int index)
{
    Select(LEGEND_SEL_NONE);
    if (index < 0 || index >= std::ssize(m_entryRects))
        return;

    m_entryRects.erase(m_entryRects.begin() + index);
    m_sizes.entries.erase(m_sizes.entries.begin() + index);
    if (index < std::ssize(m_cutNames))
        m_cutNames.erase(m_cutNames.begin() + index);
}

// A hidden or empty legend is not laid out either, so the rectangles of the last layout remain.
void CChartLegend::Draw()
{
    if (!Data().m_bShowLegend || EntryCount() == 0)
        return;

    AutoSize();

    CChartDC& dc = m_chart.m_dc;
    // A copy, so that the padding does not widen the stored box at each paint. In a chart whose
    // right edge is 400, a box ending at 398 would grow to 401 and is painted to 399.
    CRect box = Data().m_rcLegend;
    m_chart.ClampElementRect(&box);
    // The padding stops short of the chart's own border, which would hide the box's edge or cut it off.
    box.right = std::min(box.right + kRightPadding, Data().m_rcChart.right - 1);
    dc.DrawBox(box + m_chart.m_ptOrigin, Data().m_patLegend);
    if (m_selection == LEGEND_SEL_BOX)
        m_tracker.Draw(&dc);

    for (int index = 0; index < m_sizes.Count(); ++index)
        DrawEntry(dc, index);
    DrawMore(dc);
}

void CChartLegend::DrawEntry(CChartDC& dc, int index) const
{
    const CRect symbol = SymbolRectOf(index);
    CRect insideChart = symbol;
    m_chart.ClampElementRect(&insideChart);
    // An entry without room has an empty symbol. One whose symbol would have to be moved or
    // trimmed to stay in the chart is left out whole, name included.
    if (symbol.IsRectEmpty() || insideChart != symbol)
        return;

    const CLegendItem item(m_entryRects[index] + m_chart.m_ptOrigin, symbol + m_chart.m_ptOrigin);
    item.Draw(dc, Data().m_dwType, ShownText(index), EntryPattern(index), AutomaticColor(index));
    if (index == m_nSelectedEntry && m_chart.ShowsHandles())
        item.DrawHandles(dc, m_selection);
}

void CChartLegend::DrawMore(CChartDC& dc) const
{
    // The data may hold fewer entries than at the last layout, and ShownText below needs a record
    // at m_nShown.
    if (m_rcMore.IsRectEmpty() || m_nShown >= EntryCount())
        return;

    // It takes the font of the first entry that it stands for.
    tagFONTPROPERTY text = ShownText(m_nShown);
    text.strText = kEllipsis;
    const CRect symbol = SymbolRect(m_rcMore, m_rcMore.Height(), ShowsLineSamples());
    const CLegendItem item(m_rcMore + m_chart.m_ptOrigin, symbol + m_chart.m_ptOrigin);
    item.Draw(dc, Data().m_dwType, text, kNoSymbol, kBlack);
}
