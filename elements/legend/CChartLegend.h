#pragma once

#include "core/model/SeriesProperty.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CLegendItem.h"
#include "elements/legend/LegendLayout.h"

#include <limits>
#include <map>
#include <span>
#include <utility>
#include <vector>

class CChart;
class CChartData;
class CChartDC;
class CWnd;

/// The box with one entry for each series. It keeps only the last layout and the selection; texts, fonts and patterns
/// are those of the series' records, so formatting an entry formats its series.
class CChartLegend
{
public:
    explicit CChartLegend(CChart& chart);
    virtual ~CChartLegend() = default;
    CChartLegend(const CChartLegend&) = delete;
    CChartLegend& operator=(const CChartLegend&) = delete;

    // Geometry and drawing (CChartLegend.cpp)

    /// Measures the entries, fits the box to them unless the user has sized it, and lays them out.
    void AutoSize();
    void Draw();
    /// Puts the tracker where the data says.
    void SyncTracker();
    /// Forgets the entry of a series that has left the data, and the selection.
    void RemoveEntry(int index);
    /// The entries' chart-relative rectangles as of the last layout; empty for the entries that had no room.
    const std::vector<CRect>& EntryRects() const { return m_entryRects; }
    /// The entry that stands for those that had no room; empty when all are shown.
    const CRect& MoreRect() const { return m_rcMore; }
    /// Of an entry as drawn: its name, cut where it had no room for all of it, and its font, shrunk with the others.
    tagFONTPROPERTY ShownText(int index) const;

    // Mouse and commands (CChartLegendInput.cpp)

    /// True when the press fell on the legend.
    bool OnLButtonDown(UINT nFlags, CPoint point);
    /// Follows the chart's hit code after a press of the right button.
    void SyncSelection();
    bool OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnContextMenu(UINT nFlags, CPoint windowPoint);
    /// True when the command deleted the chart's last series.
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    LegendSelection GetSelection() const { return m_selection; }

    // Formatting (CChartLegendFormat.cpp)

    /// Gives the legend's font to every entry.
    void ApplyFont();

protected:
    static constexpr int kNoEntry = -1;

    /// The entries' texts shrink from the height of the tallest one to another height, the others in proportion.
    struct TextScale
    {
        int height = 1;
        int natural = 1;

        LOGFONTW Apply(LOGFONTW font) const;
    };

    /// The number of entries that the data has now, which may differ from that of the last layout.
    virtual int EntryCount() const;
    static constexpr int kAllEntries = std::numeric_limits<int>::max();

    /// Of the first `count` entries.
    virtual LegendSizes MeasureEntries(const TextScale& scale, int count) const;
    /// The room that an entry keeps in front of its name for its symbol.
    virtual int SymbolRoom(int textHeight) const;
    virtual tagFONTPROPERTY EntryText(int index) const;
    virtual const tagPATTERNPROPERTY& EntryPattern(int index) const;
    /// The series to which the legend's own font and colour spread.
    virtual std::span<tagSERIESPROPERTY> CoveredSeries() const;

    virtual void SetEntryText(int index, const tagFONTPROPERTY& text, int baseHeight);
    virtual void SetEntryPattern(int index, const tagPATTERNPROPERTY& pattern);
    virtual void DeleteEntrySeries();

    CChart& Chart() const { return m_chart; }
    CChartData& Data() const;
    CSize TextExtent(const LOGFONTW& font, const CString& text) const;

private:
    bool ShowsLineSamples() const;
    void PlaceDefault(const LegendSizes& sizes);
    /// The entries' sizes at the heights at which they have been measured for one layout.
    using Measurements = std::map<int, LegendSizes>;

    void FitBoxToEntries(const LegendSizes& natural, Measurements& measured);
    void LayoutEntries(const LegendSizes& natural, Measurements& measured);
    /// The sizes of at least the first `count` entries with the tallest text, naturally `tallest` high, at `height`:
    /// those measured at that height for this layout, measured once at each.
    const LegendSizes& MeasuredAt(int height, int count, int tallest, Measurements& measured) const;
    /// How the entries, of these sizes in their own fonts, fit a box whose width less `padding` is what a cut name may
    /// take; with the sizes at the height that fits of at least the entries shown.
    std::pair<LegendFit, const LegendSizes&> Fit(const LegendSizes& natural, CSize box, int padding,
                                                 Measurements& measured) const;
    /// Takes the names and sizes of the entries as the fit shows them; gives the sizes of those shown, followed by that
    /// of the entry that stands for the others, if there is one.
    LegendSizes TakeFit(const LegendFit& fit, const LegendSizes& natural, const LegendSizes& measured);
    CString CutName(const LOGFONTW& font, const CString& name, int width) const;
    int Padding() const;
    CRect SymbolRectOf(int index) const;
    void DrawEntry(CChartDC& dc, int index) const;
    void DrawMore(CChartDC& dc) const;

    void Select(LegendSelection selection, int entry = kNoEntry);
    bool SelectEntryAt(CPoint point);
    bool HasSelectedEntry() const;
    void TrackBox(CPoint point);
    void RunCommand(UINT command);
    void Hide();

    void ApplyTextColor();
    void FormatLegend();
    void FormatEntryText();
    void FormatEntrySymbol();

    CChart& m_chart;
    CLimitRectTracker m_tracker;
    /// Of every entry as drawn; nothing for those that had no room.
    LegendSizes m_sizes;
    /// Of the entries whose names were cut to fit, as drawn; empty for the others, and none while no name is cut.
    std::vector<CString> m_cutNames;
    std::vector<CRect> m_entryRects;
    TextScale m_scale;
    int m_nShown = 0;
    CRect m_rcMore;
    LegendSelection m_selection = LEGEND_SEL_NONE;
    int m_nSelectedEntry = kNoEntry;
};
