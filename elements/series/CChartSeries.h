#pragma once

#include "core/model/SeriesProperty.h"
#include "elements/frame/CChartFrameElement.h"
#include "elements/paint/Stroke.h"
#include "elements/series/CChartPoint.h"
#include "elements/series/LabelPlacement.h"
#include "elements/series/SeriesLayout.h"
#include "elements/series/Stacking.h"

#include <memory>
#include <optional>
#include <vector>

class CChartDataTitle;
class CSeriesDrag;

/// One series of a chart. Every draw turns its values into points, which the family draws in its own way; until the
/// next draw, the mouse and the data labels work on those points, whatever has happened to the data since.
class CChartSeries : public CChartFrameElement
{
public:
    /// Stands for no point, or no label.
    static constexpr int kNone = -1;

    ~CChartSeries() override;

    // Data and points (CChartSeries.cpp)

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    /// False once the series has left the chart, as it may while a drag or a dialog of its own is running.
    bool IsInChart() const;
    tagSERIESPROPERTY& Record() const;
    /// Null when the series or the point has left the chart.
    tagPOINTPROPERTY* FindPointRecord(int index) const;
    /// The pattern that a point follows in one respect: its own, or its series' when its own is automatic.
    const tagPATTERNPROPERTY& PatternInForce(int index, int tagPATTERNPROPERTY::*mode) const;
    /// The colour of a point whose pattern leaves the choice to the chart.
    virtual COLORREF AutomaticPointColor(int index) const;
    /// What a point's format dialog shows for an automatic look: the look that such a point takes in the chart.
    virtual COLORREF PointDialogAutomaticColor(int index) const { return AutomaticPointColor(index); }

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    bool HasPoint(int index) const { return index >= 0 && index < GetPointCount(); }
    CChartPoint GetPoint(int index);
    const std::vector<CPoint>& Points() const { return m_points; }
    /// False for a point whose cell the host wants left out.
    bool IsPlotted(int index) const;
    /// A value as the last draw showed it: stacked in a stacked chart, and 0 when it is missing or not finite.
    double GetValue(int index) const;
    /// A point's own value, which its label shows: unstacked, and 0 when it is missing or not finite.
    double GetCellValue(int index) const;
    /// What the points' percent labels show, one a point: its value's share of the magnitudes of its series, or in a
    /// 100 % chart of its category, with the value's sign.
    virtual std::vector<double> GetShares() const;
    const SeriesLayout& Layout() const { return m_layout; }
    /// The points that a line through the series joins, in order: those whose cells hold values, which have a place on
    /// the value axis. It runs past the others.
    std::vector<int> JoinedPoints() const;

    void Draw() override;
    bool IsVisible() const override { return true; }
    void SetVisible(bool /*visible*/) override {}
    bool HitTest(CPoint point) override;
    /// The first point under a position, plotted or not.
    virtual int PointAtPos(CPoint point) const;
    CString GetTipText(CPoint point) override;

    // Data labels (CChartSeriesLabels.cpp)

    void DrawTitles() override;
    /// Moves a label's box, which starts at its point plus the user's offset, clear of the point, bar or slice.
    virtual CRect PlaceDataLabel(int index, const CRect& box) const;
    /// Moves a label's box that the user has not placed off the category labels, as the last draw of the labels found
    /// them, keeping a gap of so many pixels.
    CRect ClearOfCategoryLabels(int index, const CRect& box, int gap) const;
    /// Moves a label's box that the user has not placed into the plot, so that its end is not cut by the plot's edge
    /// or lost under the legend; one larger than the plot stays where it is.
    virtual CRect IntoPlot(const CRect& box) const;
    /// Whether a moved label needs a line to its point; nearestHandle is the box's handle closest to that point.
    virtual bool NeedsLeaderLine(int index, const CRect& box, CPoint nearestHandle) const;
    bool HitTestTitles(CPoint point, bool testOnly) override;
    /// Whether a point's label showed at the last draw: it has one, and the labels drawn before it left it room.
    bool ShowsDataLabel(int index) const;
    void DeselectTitles() override;

    // Mouse and commands (CChartSeriesInput.cpp)

    /// Whether one point is selected rather than the whole series.
    bool IsInPointMode() const { return m_bPointMode; }
    /// The point under the last press.
    int GetHotPoint() const { return m_nHotPoint; }
    void Deselect() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint windowPoint) override;
    void OnLButtonDblClk(UINT nFlags, CPoint windowPoint) override;
    void OnRButtonUp(UINT nFlags, CPoint windowPoint) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    /// Runs the family's format dialog on a pattern. Nothing when the user cancels.
    virtual std::optional<tagPATTERNPROPERTY> AskPattern(const tagPATTERNPROPERTY& current, UINT captionId,
                                                         COLORREF automatic) const;

protected:
    /// The pixels between a data label and what it labels.
    static constexpr int kLabelGap = 10;

    /// The bar that a point's label stands for, of which a piece of a stack holds its label; none for a point that
    /// is drawn as a marker or a corner.
    virtual std::optional<CRect> BarOf(int /*index*/) const { return std::nullopt; }

    CChartSeries(CChartFrame& frame, int index);

    /// Fills m_points from the values as the frame has stacked them.
    virtual void CalcPoints();
    /// A value as the last draw showed it, stacked.
    StackedValue StackedAt(int index) const;
    virtual void DrawSeries(CChartDC& dc) = 0;
    /// Whether a position lies on the series itself rather than on one of its labels.
    virtual bool HitTestBody(CPoint point) const { return PointAtPos(point) != kNone; }
    void DrawHandles(CChartDC& dc) override;
    /// Marks a point as part of the selected series.
    virtual void DrawSeriesHandles(CChartDC& dc, int index) const;
    /// Marks a point that is selected alone.
    virtual void DrawPointHandles(CChartDC& dc, int index) const;
    /// The pen round a bar or a slice, where automatic means a thin black line whatever the pattern says.
    static std::optional<Stroke> ShapeOutline(const tagPATTERNPROPERTY& pattern);
    /// "Series 2 Point 3", in the interface language.
    CString PointName(int index) const;
    CString PointTipText(int index) const;

    /// The drag that a press on a point begins. The hot point is still that of the previous press.
    virtual std::unique_ptr<CSeriesDrag> PrepareDrag(int index, CPoint press);
    /// What each point takes of a pattern that the user gave to the whole series.
    virtual tagPATTERNPROPERTY PatternForPoints(tagPATTERNPROPERTY pattern) const;
    virtual bool DeleteSeries();

    std::vector<CPoint> m_points;

private:
    using DataTitles = std::vector<std::unique_ptr<CChartDataTitle>>;

    /// Gives every value a point record, and notes which cells the host wants left out.
    void ReadPlotted();
    SeriesLayout CurrentLayout() const;

    bool NeedsNewDataTitles() const;
    void CreateDataTitles();
    void UpdateDataTitles();
    void DropDataTitles();
    int HitTestDataTitles(CPoint point) const;
    /// Null when the last hit test found no label.
    CChartDataTitle* HitLabel() const;

    void NotifyHostOfSelection() const;
    void OnContextMenu(CPoint windowPoint) override;
    bool FormatSeries();

    int m_nIndex;
    SeriesLayout m_layout;
    std::vector<bool> m_plotted;
    DataTitles m_labels; ///< One a point, or none.
    int m_nHitLabel = kNone;
    int m_nHotPoint = kNone;
    bool m_bPointMode = false;
    bool m_bSelectedAtButtonUp = false; ///< The next click on the series is its second, and selects a point.
};
