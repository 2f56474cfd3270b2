#pragma once

#include "classlib/base/CArray.h"
#include "classlib/gdi/CClientDC.h"
#include "elements/frame/CChartElement.h"
#include "elements/frame/CChartFrameElement.h"
#include "elements/paint/CChartDC.h"
#include "elements/series/LabelPlacement.h"
#include "elements/series/Stacking.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CChartAxis;
class CChartOutFrame;
class CChartSeries;
class CChartXAxis;
class CChartYAxis;

/// The two rectangles of a plot frame.
enum class PlotRect
{
    Layout, ///< The plot area with the axes' labels round it.
    Plot,
};

/// The part of a chart that shows the data. It owns the plot area, the axes with their gridlines and the series, in
/// that order; draws them in it, and gives a press to the last one that lies under it.
class CChartFrame : public CChartElement
{
public:
    ~CChartFrame() override;

    // Elements and drawing (CChartFrame.cpp)

    void Draw() override { DrawElements(); }
    virtual void DrawElements();
    /// Gives every series of the data one element.
    virtual void SyncSeries();
    /// Drops the elements of series that the data no longer has.
    void DropSurplusSeries();
    /// Drops the element of a series that left the data, and renumbers the later ones.
    void RemoveSeries(int nSeries);
    int GetSeriesCount() const;
    /// Null when there is no such element.
    CChartSeries* GetSeries(int nSeries) const;

    CChartData& Data() const;
    CChartOutFrame& PlotArea() const { return *m_pPlotArea; }
    /// Null in a pie.
    CChartXAxis* CategoryAxis() const { return m_pCategoryAxis; }
    /// Null in a pie.
    CChartYAxis* ValueAxis() const { return m_pValueAxis; }
    CPoint GetChartOrigin() const;
    /// Attached only during a draw.
    CChartDC* GetChartDC() const;
    /// How the series stand on each other.
    StackRule GetStackRule() const;
    /// The values of every series as the last draw showed them, which the series, their labels, hit tests and drags
    /// read until the next draw. Worked out from the data as it is before the first.
    const ChartStacks& Stacks() const;
    /// What the category labels of the last draw cover, which data labels keep clear of; worked out once a draw, when a
    /// label first asks. None in a pie.
    const CategoryLabels& GetCategoryLabels();
    /// Whether a data label may be drawn in a box, which it then holds for the rest of the paint: it may where it
    /// covers none drawn before it and keeps `gap` pixels from those beside it, or where it must stand there. Outside a
    /// paint, always.
    bool TakeDataLabelRoom(const CRect& box, int gap, bool mustStand);
    /// For the feedback of a drag.
    CClientDC GetWindowDC() const;

    // Geometry (CChartFrameLayout.cpp)

    virtual CRect GetPlotRect(PlotRect which) const;
    virtual void SetPlotRect(const CRect& rect, PlotRect which);
    /// The chart has a new size.
    virtual void UpdatePlotRect() {}
    /// The user has dragged the plot area: texts and their places follow.
    virtual void ScaleToPlotRect(const CRect& oldLayout);
    /// Puts the elements' trackers where the data says.
    void SyncRects();
    /// Gives the axes' titles the sizes that they will be drawn at, of which the chart's layout makes room.
    void FitTitlesToText();
    /// The width of the layout area that the plot leaves to the labels at its sides.
    int RoomBesidePlot() const;
    /// How far the plot keeps in from the layout area's right and top edges; nothing in a pie.
    CSize PlotInsets() const;
    /// Notes the layout area's size and the font heights that go with it.
    void InitReferenceSize();
    /// The same after a change; resetBase also makes the heights those to which later chart sizes scale.
    void UpdateReferenceSize(bool resetBase);

    // Mouse and commands (CChartFrameInput.cpp)

    virtual bool HitTest(CPoint point);
    /// Selects what lies under a press of either button; a plain left press may go on to drag it.
    void OnButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint windowPoint) override;
    void OnRButtonUp(UINT nFlags, CPoint windowPoint) override;
    void OnLButtonDblClk(UINT nFlags, CPoint windowPoint) override;
    bool OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DeselectAll();
    bool IsPlotSelected() const;
    /// Whether anything but the plot area is selected.
    bool IsElementSelected() const;
    /// Names what lies under the cursor.
    CString GetTipText();

    const DWORD m_dwType; ///< A chart whose type changes gets a new frame.
    const bool m_bHorizontal;
    const bool m_bStacked;
    const bool m_bPercent;
    const bool m_bMarkersOnly;
    const bool m_bNoMarkers;
    const bool m_bColumnType;          ///< Stacks keep positive and negative values apart.
    bool m_bPointsBetweenTicks = true; ///< Points sit in the middle of their slots rather than on the ticks.

protected:
    /// Makes the plot area; a family then adds its axes and calls SyncSeries.
    explicit CChartFrame(CChart& chart);

    virtual std::unique_ptr<CChartSeries> CreateSeries(int nSeries) = 0;

    void AddCategoryAxis();
    void AddValueAxis();
    void AddSeries();
    /// The elements, then the axes' labels, then the handles, then the other texts.
    void PaintElements();

private:
    /// The label, title and unit title of each axis.
    static constexpr int kAxisTextCount = 6;

    template <class Element, class Owner>
    Element& Add(Owner& owner);
    int FirstSeriesPosition() const;
    /// A list to walk while handlers run, which may add and drop series.
    std::vector<CChartFrameElement*> Elements() const;
    void InitLayout();
    void ResetBaseHeights();
    void SelectElement(CPoint point);
    void DeselectTitles();
    bool HitTestTitles(CPoint point, bool testOnly);

    CArray<std::unique_ptr<CChartFrameElement>> m_elements;
    int m_nSeriesCount = 0;
    CChartOutFrame* m_pPlotArea = nullptr;
    CChartXAxis* m_pCategoryAxis = nullptr;
    CChartYAxis* m_pValueAxis = nullptr;
    CSize m_sizeReference;
    std::array<int, kAxisTextCount> m_referenceHeights{};
    mutable std::optional<ChartStacks> m_stacks;
    std::optional<CategoryLabels> m_categoryLabels;
    /// The data labels drawn so far, chart-relative; only while the elements are painted.
    std::optional<TakenLabelBoxes> m_takenLabels;
};
