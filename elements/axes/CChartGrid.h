#pragma once

#include "core/model/PatternProperty.h"
#include "elements/axes/Ruler.h"
#include "elements/frame/CChartFrameElement.h"

class CChartAxis;

/// The lines across the plot area at the ticks of one axis.
class CChartGrid : public CChartFrameElement
{
public:
    void Draw() override;
    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    CString GetTipText(CPoint point) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    CChartGrid(CChartAxis& axis, UINT nameId);

    /// Whether a selected line, in window coordinates, is marked at its ends.
    virtual bool HasHandles(const Segment& /*line*/) const { return true; }

private:
    tagPATTERNPROPERTY& GetGridProperty() const;
    Ruler LinesInWindow() const;
    void DrawHandles(CChartDC& dc) override;
    void BuildHitRegion() override;
    void OnContextMenu(CPoint windowPoint) override;
    void FormatGrid();

    CChartAxis& m_axis;
    UINT m_nameId;
};
