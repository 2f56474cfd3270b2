#pragma once

#include "classlib/window/CButton.h"
#include "controls/CPopupColorPaletteWnd.h"
#include "controls/ColorSelected.h"

#include <memory>

class CDataExchange;

/// A button that shows a colour and drops down a palette. It sends WM_COLOR_SELECTED to its parent when that closes.
class CColorButton : public CButton
{
    DECLARE_DYNCREATE(CColorButton)

public:
    COLORREF GetColor() const { return m_color; }
    /// Does not repaint.
    void SetColor(COLORREF color) { m_color = color; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT create);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnClicked();
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    UINT OnGetDlgCode();
    LRESULT OnColorSelected(WPARAM color, LPARAM palette);

    DECLARE_MESSAGE_MAP()

private:
    /// Takes the height of a combo box, whatever the template says.
    void UpdateSize();
    void DrawSwatch(CDC& dc, const CRect& field, bool focused) const;

    std::unique_ptr<CPopupColorPaletteWnd> m_pPopup; ///< Exists from the click until its pick has arrived.
    COLORREF m_color = 0;
    CRect m_rectArrow;
};

/// Exchanges the colour of a button that DDX_Control has attached.
void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& color);
