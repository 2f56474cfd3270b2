/*
 * Lets the user edit one line or border of a pattern and repaints a preview as the choices change.
 * Controls report through OnCommand and the colour button through OnColorSelected; both update
 * m_pattern first, by a virtual handler that derived pages extend, and then invalidate the
 * preview. OnPaint later draws from m_pattern, the state that the controls and the preview share.
 * Tables of control IDs and member pointers let the same code serve different fields.
 */
#include "dialogs/format/CPatternPage.h"

#include "classlib/gdi/CPaintDC.h"
#include "dialogs/ControlLabels.h"
#include "elements/paint/CChartDC.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_LINE_GROUP, IDS_BORDER},
    {IDC_LINE_AUTOMATIC, IDS_AUTOMATIC, L"(&A)"},
    {IDC_LINE_NONE, IDS_NONE, L"(&N)"},
    {IDC_LINE_CUSTOM, IDS_CUSTOM},
    {IDC_LINE_STYLE_LABEL, IDS_STYLE, L"(&S)"},
    {IDC_LINE_COLOR_LABEL, IDS_COLOR, L"(&C)"},
    {IDC_LINE_WIDTH_LABEL, IDS_WEIGHT, L"(&W)"},
};

/// How far a wide pen may reach beyond the preview.
constexpr CRect kPreviewOverhang(5, 5, 5, 5);
constexpr int kLineMargin = 10;
} // namespace

// The member pointer names the colour that the shared handlers read and write: a border page edits
// crBorder, while CTabPointPattern passes its own set with crLine.
const CPatternPage::LineControls CPatternPage::kBorderControls{IDC_BORDER_STYLE, IDC_BORDER_COLOR, IDC_BORDER_WIDTH,
                                                               &tagPATTERNPROPERTY::crBorder};
const CPatternPage::ModeRadios CPatternPage::kLineRadios{IDC_LINE_AUTOMATIC, IDC_LINE_NONE, IDC_LINE_CUSTOM,
                                                         &tagPATTERNPROPERTY::nLineMode};

IMPLEMENT_DYNAMIC(CPatternPage, CFormatPage)

BEGIN_MESSAGE_MAP(CPatternPage, CFormatPage)
    ON_MESSAGE(WM_COLOR_SELECTED, &CPatternPage::OnColorSelected)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPatternPage::CPatternPage(UINT templateId, CWnd* parent, const LineControls& line)
    : CFormatPage(templateId, parent), m_line(line)
{
}

CString CPatternPage::TabCaption() const
{
    return LoadTabCaption(IDS_PATTERNS, L" 图案 ");
}

void CPatternPage::LoadLabels()
{
    SetControlLabels(*this, kLabels);
}

void CPatternPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, m_line.style, m_styleList);
    DDX_Control(exchange, m_line.width, m_widthList);
    DDX_Control(exchange, m_line.color, m_colorButton);
    DDX_ColorButton(exchange, m_line.color, m_pattern.*m_line.colorWord);
}

BOOL CPatternPage::OnInitDialog()
{
    // The base call comes first because it has the lists attached by DoDataExchange, and they must
    // be windows before Fill and SelectValue can work on them.
    CFormatPage::OnInitDialog();
    LoadLabels();
    ShowMode(kLineRadios);
    m_rectPreview = GetDlgItem(IDC_PATTERN_PREVIEW)->GetRectInParent();

    m_styleList.Fill(m_pattern.*m_line.colorWord, CChartCmbEx::Mode::LineStyles);
    m_styleList.SelectValue(m_pattern.nLineStyle);
    m_widthList.Fill(m_pattern.*m_line.colorWord, CChartCmbEx::Mode::LineWidths);
    m_widthList.SelectValue(m_pattern.nLineWidth);
    return FALSE; // the host places the focus
}

void CPatternPage::ShowMode(const ModeRadios& radios)
{
    // Each button is set or cleared by its own comparison, so a new mode also takes the check off
    // the old button. Where custom is 0, the custom mode leaves the whole group unchecked.
    const int mode = m_pattern.*radios.word;
    CheckDlgButton(radios.automatic, mode == MODE_AUTOMATIC);
    CheckDlgButton(radios.none, mode == MODE_NONE);
    if (radios.custom)
        CheckDlgButton(radios.custom, mode == MODE_CUSTOM);
    else if (mode == MODE_CUSTOM) // a button loses its tab stop with its check, and the group must keep one
        GetDlgItem(radios.automatic)->ModifyStyle(0, WS_TABSTOP);
}

void CPatternPage::MakeCustom(const ModeRadios& radios)
{
    m_pattern.*radios.word = MODE_CUSTOM;
    ShowMode(radios);
}

void CPatternPage::ReadMode(const ModeRadios& radios, int id)
{
    // A radio button also notifies when the focus merely passes through it.
    if (!IsDlgButtonChecked(id))
        return;

    // A checked button of another group matches none of these IDs and changes nothing, so callers
    // may pass in notifications from the whole page.
    if (id == radios.automatic)
        m_pattern.*radios.word = MODE_AUTOMATIC;
    else if (id == radios.none)
        m_pattern.*radios.word = MODE_NONE;
    else if (id == radios.custom)
        m_pattern.*radios.word = MODE_CUSTOM;
}

BOOL CPatternPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    OnControlNotified(LOWORD(wParam), HIWORD(wParam));
    UpdatePreview();
    return CFormatPage::OnCommand(wParam, lParam);
}

// Choosing a style or a width, even the one shown, makes the line custom.
void CPatternPage::OnControlNotified(int id, UINT code)
{
    ReadMode(kLineRadios, id);
    if (!IsChoice(code))
        return;
    if (id == m_line.style)
        m_pattern.nLineStyle = m_styleList.SelectedValueOr(m_pattern.nLineStyle);
    if (id == m_line.width)
        m_pattern.nLineWidth = m_widthList.SelectedValueOr(m_pattern.nLineWidth);
    if (id == m_line.style || id == m_line.width)
        MakeCustom(kLineRadios);
}

LRESULT CPatternPage::OnColorSelected(WPARAM color, LPARAM source)
{
    OnColorPicked(static_cast<COLORREF>(color), source);
    UpdatePreview();
    return 0;
}

void CPatternPage::OnColorPicked(COLORREF color, LPARAM source)
{
    if (source != m_line.color)
        return;

    m_pattern.*m_line.colorWord = color;
    MakeCustom(kLineRadios);
    m_styleList.SetColor(color);
    m_widthList.SetColor(color);
}

void CPatternPage::UpdatePreview()
{
    // This is the same inflated rectangle that OnPaint draws into: with an overhang of 5, a
    // preview at (20, 20, 120, 60) is repainted over (15, 15, 125, 65).
    InvalidateRect(m_rectPreview + kPreviewOverhang);
}

void CPatternPage::OnPaint()
{
    const CPaintDC target(this);
    CChartDC dc;
    const CChartDC::Attachment attachment(dc, target, m_rectPreview + kPreviewOverhang);
    DrawPreview(dc, m_rectPreview);
}

void CPatternPage::DrawLinePreview(CChartDC& dc, const CRect& rect) const
{
    // Without a stroke nothing is drawn. The rectangle grows sideways by the pen width, so a wider
    // line is also longer: width 3 in a preview 100 wide reaches 106 / 2 - 10 = 43 to each side of
    // the centre, not 40.
    if (const auto stroke = BorderStroke(m_pattern, kBlack))
        DrawLineAcross(dc, rect + CRect(stroke->width, 0, stroke->width, 0), *stroke);
}

void CPatternPage::DrawLineAcross(CChartDC& dc, const CRect& rect, const Stroke& stroke)
{
    const CPoint centre = rect.CenterPoint();
    const int reach = rect.Width() / 2 - kLineMargin;
    dc.UsePen(stroke);
    dc.Line(CPoint(centre.x - reach, centre.y), CPoint(centre.x + reach, centre.y));
}
