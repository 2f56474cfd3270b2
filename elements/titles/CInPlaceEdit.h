#pragma once

#include "classlib/gdi/CBrush.h"
#include "classlib/gdi/CFont.h"
#include "classlib/window/CEdit.h"
#include "core/model/TitleProperty.h"

class CChartTitle;

/// The edit control that lies over a title while the user types its text. It always reads horizontally, and ends on
/// Enter, on Esc and when it loses the focus; all three keep the text. The title destroys it as its window goes.
///
/// It handles its keys itself, so that it works whatever the host's message loop does with them first.
class CInPlaceEdit : public CEdit
{
public:
    /// Takes the text and the look from the title's record.
    CInPlaceEdit(CChartTitle& title, const tagTITLEPROPERTY& record);

    /// Creates the window over the title's rectangle in the chart's window.
    bool Open(const CRect& titleRect);
    /// Ends the edit; this object is gone afterwards.
    void Close();

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CWnd& ChartWindow() const;
    /// The client area, in the coordinates of the chart's window.
    CRect TextArea() const;
    void GrowToText();
    /// Brings back the start of the text, which the control scrolled away while it was too narrow.
    void ScrollBack();
    void CommitRect();
    void CommitText();

    CChartTitle& m_title;
    CString m_strInitial;
    bool m_bVertical;
    COLORREF m_crText;
    CFont m_font;
    bool m_bSmaller; ///< The editor's font is smaller than the title's.
    CBrush m_background;
    bool m_bClosing = false;
};
