#pragma once

#include "core/model/TitleProperty.h"
#include "elements/frame/CLimitRectTracker.h"

#include <memory>

class CChart;
class CChartDC;
class CInPlaceEdit;

enum TitleState
{
    TITLE_STATE_NONE = 0,
    TITLE_STATE_SELECTED = 1,
    TITLE_STATE_EDITING = 2,
};

/// The chart title, and the base of the chart's other free texts. A title is as large as its text; the user can move
/// it, format it and edit it in place. What it shows is a record in the chart's data, which it looks up at every use.
class CChartTitle
{
public:
    explicit CChartTitle(CChart& chart);
    virtual ~CChartTitle();
    CChartTitle(const CChartTitle&) = delete;
    CChartTitle& operator=(const CChartTitle&) = delete;

    CChart& Chart() const { return m_chart; }
    /// Null when the data no longer has the record; the title then does nothing.
    virtual tagTITLEPROPERTY* FindRecord() const;
    bool IsShown() const;
    TitleState GetState() const;

    // Geometry and drawing (CChartTitle.cpp)

    /// Gives the record its default rectangle. The chart title keeps one that it already has.
    virtual void PlaceDefault();
    /// Puts the tracker where the record says.
    void SyncTracker();
    /// The record's rectangle in window coordinates.
    CRect GetRect() const;
    /// Takes the size of its text, keeping its corner, as its next draw will.
    void FitToText();
    void Draw();

    // Mouse and commands (CChartTitleInput.cpp)

    bool TrackerContains(CPoint windowPoint) const;
    /// Selects the title and lets it react to a press.
    void Select();
    /// An open editor stays open.
    void Deselect() { m_bSelected = false; }
    /// Keeps the title from reacting to a press that belongs to something lying over it.
    void ForbidHit() { m_bHitAllowed = false; }
    /// Selects and drags the title. False when the press is not the title's.
    bool OnLButtonDown(UINT nFlags, CPoint point);
    /// Opens the editor over a title that lies under the point.
    void OnLButtonDblClk(UINT nFlags, CPoint windowPoint);
    void OnContextMenu(UINT nFlags, CPoint windowPoint);
    /// Always false: a title keeps no command from others.
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    /// Closes the editor, if it is open, keeping its text. A class that overrides FindRecord calls this in its
    /// destructor, while the text can still reach the right record.
    void EndEdit();

protected:
    static constexpr int kLargeHandle = 6;
    static constexpr int kSmallHandle = 4;

    /// Leaves the first placement to the subclass. `nameId` names the title in its menu and its dialog.
    CChartTitle(CChart& chart, UINT nameId, int handleSize);

    virtual void DrawLeaderLine(CChartDC& /*dc*/) const {}
    /// The room that the layout keeps for the title, chart-relative; empty for one that has none of its own.
    virtual CRect LayoutRoom(const tagTITLEPROPERTY& record) const;
    /// Where a title of a new size goes that stood at `old`: at the same corner, or where it stood centred, centred
    /// again; moved into the chart, and cut where it is larger. Chart-relative.
    virtual CRect Refit(const tagTITLEPROPERTY& record, const CRect& old, CSize size) const;
    /// The user has dragged the title this far.
    virtual void OnMoved(CPoint /*shift*/) {}
    /// An edit has ended with another text than it began with.
    virtual void OnTextEdited() {}
    virtual void ShowMenu(CPoint windowPoint) const;
    virtual void RunCommand(UINT command);
    virtual void Hide();

    CSize TextExtent(const tagTITLEPROPERTY& record) const;
    /// Moves a box into the chart; one larger than the chart is cut, keeping the start of its text.
    CRect KeepInside(CRect box, bool vertical) const;

private:
    friend class CInPlaceEdit;

    /// Sizes the record's box to its text from where the tracker has it; gives the text's extent.
    CSize RemeasureFromTracker(tagTITLEPROPERTY& record);
    /// A box larger than the layout's room for the title moves into the room: a font too tall for it is drawn smaller,
    /// and a text too long for it is cut, keeping its start. The record's font stays. Gives the font to draw with, and
    /// turns `text` into the extent of the text in that font.
    LOGFONTW FitIntoRoom(const tagTITLEPROPERTY& record, CRect& box, CSize& text) const;
    void Move(CPoint windowPoint);
    void FormatTitle();
    void BeginEdit(const tagTITLEPROPERTY& record);
    /// Destroys the editor, whose window is gone.
    void OnEditorClosed();

    CChart& m_chart;
    UINT m_nNameId;
    CLimitRectTracker m_tracker;
    std::unique_ptr<CInPlaceEdit> m_pEditor;
    bool m_bSelected = false;
    bool m_bHitAllowed = true;
};
