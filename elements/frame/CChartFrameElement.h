#pragma once

#include "classlib/base/CRect.h"
#include "classlib/base/CString.h"
#include "classlib/gdi/CRgn.h"

class CChart;
class CChartData;
class CChartDC;
class CChartFrame;

enum ElementKind
{
    ELEMENT_KIND_PLOTAREA = -1,
    ELEMENT_KIND_AXIS = 0,
    ELEMENT_KIND_GRID = 1,
    ELEMENT_KIND_SERIES = 2,
};

/// Something inside the plot frame that is drawn and can be selected. It keeps no data: what it shows is in the
/// chart's. A `point` is chart-relative, a `windowPoint` is not.
class CChartFrameElement
{
public:
    virtual ~CChartFrameElement() = default;
    CChartFrameElement(const CChartFrameElement&) = delete;
    CChartFrameElement& operator=(const CChartFrameElement&) = delete;

    /// Works out the geometry that other elements depend on.
    virtual void Recalc() {}
    virtual void Draw() = 0;
    /// Draws what no series may cover.
    virtual void DrawOverSeries() {}
    /// Draws the handles of a selected element.
    virtual void DrawTracker();
    /// Draws the texts that lie over all elements.
    virtual void DrawTitles() {}

    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool HitTest(CPoint point);
    virtual CString GetTipText(CPoint point);
    /// Finds the element's title or label under a press and, unless testOnly, selects it.
    virtual bool HitTestTitles(CPoint /*point*/, bool /*testOnly*/) { return false; }
    virtual void DeselectTitles() {}
    /// Every press begins with this.
    virtual void Deselect() { m_bSelected = false; }

    virtual void OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {}
    virtual void OnLButtonUp(UINT /*nFlags*/, CPoint /*windowPoint*/) {}
    virtual void OnLButtonDblClk(UINT /*nFlags*/, CPoint /*windowPoint*/) {}
    /// Opens the menu of a selected element.
    virtual void OnRButtonUp(UINT nFlags, CPoint windowPoint);
    /// Hides a selected element on the clear command. True keeps a command from the later elements.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

    ElementKind Kind() const { return m_kind; }
    CChartFrame& Frame() const { return m_frame; }
    CChart& Chart() const;
    CChartData& Data() const;

    bool m_bSelected = false;

protected:
    CChartFrameElement(CChartFrame& frame, ElementKind kind);

    virtual void DrawHandles(CChartDC& /*dc*/) {}
    /// Fills m_hitRegion, which is empty, with what HitTest looks at.
    virtual void BuildHitRegion() {}
    virtual void OnContextMenu(CPoint windowPoint) = 0;

    void AddToHitRegion(const CRect& rect);
    /// The menu that all elements have: format, and clear.
    void ShowFormatMenu(CPoint windowPoint, UINT formatTextId, UINT formatCommand, UINT clearCommand) const;

private:
    CChartFrame& m_frame;
    ElementKind m_kind;
    CRgn m_hitRegion;
};
