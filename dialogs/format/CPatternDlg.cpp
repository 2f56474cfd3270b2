/*
 * Edits the border and the fill of an area. The base page handles the border, while this page adds
 * two radio buttons and a palette for the fill, both writing to m_pattern. The overrides run the
 * base version first and then look at the fill, so one notification path serves both halves.
 */
#include "dialogs/format/CPatternDlg.h"

#include "dialogs/ControlLabels.h"
#include "elements/paint/CChartDC.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_FILL_GROUP, IDS_AREA},
    {IDC_FILL_AUTOMATIC, IDS_AUTOMATIC, L"(&U)"},
    {IDC_FILL_NONE, IDS_TRANSPARENT, L"(&T)"},
    {IDC_FILL_COLOR_LABEL, IDS_COLOR},
    {IDC_AREA_PREVIEW_GROUP, IDS_SAMPLE},
};
} // namespace

// The palette stands in for the third radio button.
const CPatternPage::ModeRadios CPatternDlg::kFillRadios{IDC_FILL_AUTOMATIC, IDC_FILL_NONE, 0,
                                                        &tagPATTERNPROPERTY::nFillMode};

IMPLEMENT_DYNAMIC(CPatternDlg, CPatternPage)

CPatternDlg::CPatternDlg(CWnd* parent) : CPatternPage(IDD_AREA_PATTERN, parent) {}

BOOL CPatternDlg::OnInitDialog()
{
    CPatternPage::OnInitDialog();
    ShowMode(kFillRadios);
    m_palette.Create(WS_CHILD | WS_VISIBLE, GetDlgItem(IDC_FILL_PALETTE)->GetRectInParent(), this, 0, m_pattern.crFill,
                     false);
    return FALSE;
}

void CPatternDlg::LoadLabels()
{
    CPatternPage::LoadLabels();
    SetControlLabels(*this, kLabels);
}

void CPatternDlg::OnControlNotified(int id, UINT code)
{
    CPatternPage::OnControlNotified(id, code);
    ReadMode(kFillRadios, id);
}

void CPatternDlg::OnColorPicked(COLORREF color, LPARAM source)
{
    CPatternPage::OnColorPicked(color, source);
    // The palette is told apart by its window handle, whereas the base page compares the source
    // with a control ID.
    if (source == reinterpret_cast<LPARAM>(m_palette.GetSafeHwnd()))
    {
        m_pattern.crFill = color;
        // The group has no custom button, so this clears both radio buttons.
        MakeCustom(kFillRadios);
    }
}

void CPatternDlg::DrawPatternPreview(CChartDC& dc, const CRect& rect) const
{
    dc.Fill(rect, FillColor(m_pattern, m_crAutoFill));
    dc.Outline(rect, BorderStroke(m_pattern, kBlack));
}
