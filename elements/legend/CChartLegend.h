#pragma once

#include "core/model/SeriesProperty.h"
#include "elements/frame/CLimitRectTracker.h"
#include "elements/legend/CLegendItem.h"
#include "elements/legend/LegendLayout.h"

#include <span>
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
    /// The entries' chart-relative rectangles as of the last layout.
    const std::vector<CRect>& EntryRects() const { return m_entryRects; }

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

    /// The number of entries that the data has now, which may differ from that of the last layout.
    virtual int EntryCount() const;
    virtual LegendSizes MeasureEntries() const;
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
    void PlaceDefault();
    void FitBoxToEntries();
    void LayoutEntries();
    CRect SymbolRectOf(int index) const;
    void DrawEntry(CChartDC& dc, int index) const;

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
    LegendSizes m_sizes;
    std::vector<CRect> m_entryRects;
    LegendSelection m_selection = LEGEND_SEL_NONE;
    int m_nSelectedEntry = kNoEntry;
};
