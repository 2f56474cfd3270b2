#pragma once

#include "core/model/AxisProperty.h"
#include "elements/axes/Ruler.h"
#include "elements/frame/CChartFrameElement.h"
#include "elements/paint/Stroke.h"

#include <memory>
#include <optional>
#include <vector>

class CChartAxisTitle;
class CChartUnitTitle;

enum class AxisKind
{
    Category,
    Value,
};

/// What both axes share: a line with ticks and labels, a title, and the menu and dialog that format them.
class CChartAxis : public CChartFrameElement
{
public:
    ~CChartAxis() override;

    AxisKind GetAxisKind() const { return m_axisKind; }
    tagAXISPROPERTY& GetAxisProperty() const;
    /// The strip that holds the line and its labels, chart-relative.
    virtual CRect GetAxisRect() const = 0;
    /// Whether the axis runs up the chart rather than across it.
    bool IsUpright() const;
    /// The axis' divisions, laid over an area.
    virtual Ruler DivisionsOf(const CRect& area) const;

    void Draw() override;
    void DrawOverSeries() override;
    void DrawTracker() override;
    void DrawTitles() override;
    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    /// Whether the axis draws its labels.
    bool ShowsLabels() const;
    /// The font that the labels are drawn in.
    virtual LOGFONTW LabelFont() const { return GetAxisProperty().lf; }
    void UpdateTitleRects();
    /// Gives each shown title the size of its text.
    void FitTitlesToText();

    bool HitTest(CPoint point) override;
    CString GetTipText(CPoint point) override;
    bool HitTestTitles(CPoint point, bool testOnly) override;
    void DeselectTitles() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint windowPoint) override;
    void OnRButtonUp(UINT nFlags, CPoint windowPoint) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    CChartAxis(CChartFrame& frame, AxisKind kind);

    virtual void DrawLabels(CChartDC& dc, const CRect& strip) = 0;

    std::unique_ptr<CChartAxisTitle> m_pTitle;
    std::unique_ptr<CChartUnitTitle> m_pUnitTitle; ///< Only while the value axis shows very large values.

private:
    /// The side of a strip that faces the plot, from the corner where the axes meet.
    Segment AxisLine(const CRect& strip) const;
    void DrawAxisLine(CChartDC& dc, const CRect& strip) const;
    void DrawTicks(CChartDC& dc, const CRect& strip) const;
    bool GridlinesCoverTicks(const Stroke& ticks) const;
    void DrawHandles(CChartDC& dc) override;
    std::vector<CChartAxisTitle*> Titles() const;
    std::vector<CChartAxisTitle*> ShownTitles() const;
    void PlaceTitles();
    void OnContextMenu(CPoint windowPoint) override;
    void FormatAxis();

    AxisKind m_axisKind;
};
