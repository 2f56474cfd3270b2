#pragma once

#include "classlib/window/CWnd.h"
#include "controls/CColorPaletteControl.h"

#include <optional>

/// A window full of colour cells. It posts WM_COLOR_SELECTED to its owner for every release of the mouse over a cell.
class CColorPaletteWnd : public CWnd
{
public:
    ~CColorPaletteWnd() override;

    bool Create(DWORD style, const CRect& rect, CWnd* owner, UINT id, COLORREF initial, bool popup);

protected:
    /// Reports the colour that is framed.
    void SelectCurrent();

    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnSize(UINT type, int width, int height);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    UINT OnGetDlgCode();
    void OnSysColorChange();
    LRESULT OnColorSelected(WPARAM color, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    std::optional<CColorPaletteControl> m_control; ///< Absent while the window is being created or destroyed.
    HWND m_hOwner = nullptr;
};
