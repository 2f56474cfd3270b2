#pragma once

#include "controls/CChartCmbEx.h"
#include "controls/CColorButton.h"
#include "core/model/PatternProperty.h"
#include "dialogs/format/CFormatPage.h"

class CChartDC;
struct Stroke;

/// What the four pattern pages share: the controls of a line or border, and a preview that follows every change.
class CPatternPage : public CFormatPage
{
    DECLARE_DYNAMIC(CPatternPage)

public:
    CString TabCaption() const override;

    tagPATTERNPROPERTY m_pattern; ///< Set before the window is made, read after OK.

protected:
    /// The controls that edit the page's line, and the word that holds its colour.
    struct LineControls
    {
        int style;
        int color;
        int width;
        COLORREF tagPATTERNPROPERTY::*colorWord;
    };
    static const LineControls kBorderControls;

    /// The radio buttons of a mode word. A group may have none for the custom mode.
    struct ModeRadios
    {
        int automatic;
        int none;
        int custom;
        int tagPATTERNPROPERTY::*word;
    };

    CPatternPage(UINT templateId, CWnd* parent, const LineControls& line = kBorderControls);

    /// A page with more than a line extends these three.
    virtual void LoadLabels();
    /// `code` is the notification. Only a choice in a list counts, not the focus passing through it.
    virtual void OnControlNotified(int id, UINT code);
    virtual void OnColorPicked(COLORREF color, LPARAM source);

    virtual void DrawPreview(CChartDC& dc, const CRect& rect) const = 0;

    void ShowMode(const ModeRadios& radios);
    void MakeCustom(const ModeRadios& radios);
    /// Whether a list's notification says that the user chose an item.
    static bool IsChoice(UINT code) { return code == CBN_SELCHANGE || code == CBN_SELENDOK; }
    /// Takes the mode from the radio button `id`, if that is the checked one of the group.
    void ReadMode(const ModeRadios& radios, int id);

    /// The preview of an axis line or a gridline.
    void DrawLinePreview(CChartDC& dc, const CRect& rect) const;
    static void DrawLineAcross(CChartDC& dc, const CRect& rect, const Stroke& stroke);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnColorSelected(WPARAM color, LPARAM source);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    static const ModeRadios kLineRadios;

    void UpdatePreview();

    LineControls m_line;
    CChartCmbEx m_styleList;
    CColorButton m_colorButton;
    CChartCmbEx m_widthList;
    CRect m_rectPreview;
};
