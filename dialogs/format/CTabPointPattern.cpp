/*
 * Edits the line of a series together with its marker, using one pattern record for both. The base
 * page is given crLine as its line colour, which leaves crFill and crBorder for the inside and the
 * outline of the marker. A choice in the marker controls turns the marker mode custom, separately
 * from the line mode that the base page keeps. Picked marker colours go to the marker list as well
 * as to the record.
 */
#include "dialogs/format/CTabPointPattern.h"

#include "dialogs/ControlLabels.h"
#include "elements/paint/CChartDC.h"
#include "elements/paint/CPointMarker.h"
#include "resources/ResourceIds.h"

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_MARKER_GROUP, IDS_MARKER},
    {IDC_MARKER_AUTOMATIC, IDS_AUTOMATIC, L"(&A)"},
    {IDC_MARKER_NONE, IDS_NONE, L"(&N)"},
    {IDC_MARKER_CUSTOM, IDS_CUSTOM},
    {IDC_MARKER_TYPE_LABEL, IDS_STYLE, L"(&S)"},
    {IDC_MARKER_FILL_LABEL, IDS_MARKER_FILL, L"(&C)"},
    {IDC_MARKER_BORDER_LABEL, IDS_MARKER_BORDER, L"(&B)"},
    {IDC_POINT_PREVIEW_GROUP, IDS_SAMPLE},
};
} // namespace

const CPatternPage::ModeRadios CTabPointPattern::kMarkerRadios{IDC_MARKER_AUTOMATIC, IDC_MARKER_NONE, IDC_MARKER_CUSTOM,
                                                               &tagPATTERNPROPERTY::nMarkerMode};

IMPLEMENT_DYNAMIC(CTabPointPattern, CPatternPage)

CTabPointPattern::CTabPointPattern(CWnd* parent)
    : CPatternPage(IDD_POINT_PATTERN, parent,
                   {IDC_LINE_STYLE, IDC_LINE_COLOR, IDC_LINE_WIDTH, &tagPATTERNPROPERTY::crLine})
{
}

void CTabPointPattern::DoDataExchange(CDataExchange* exchange)
{
    CPatternPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MARKER_TYPE, m_markerList);
    DDX_Control(exchange, IDC_MARKER_FILL, m_markerFillButton);
    DDX_ColorButton(exchange, IDC_MARKER_FILL, m_pattern.crFill);
    DDX_Control(exchange, IDC_MARKER_BORDER, m_markerBorderButton);
    DDX_ColorButton(exchange, IDC_MARKER_BORDER, m_pattern.crBorder);
}

BOOL CTabPointPattern::OnInitDialog()
{
    CPatternPage::OnInitDialog();
    ShowMode(kMarkerRadios);
    m_markerList.Fill(m_pattern.crFill, CChartCmbEx::Mode::Markers);
    m_markerList.SetOutlineColor(m_pattern.crBorder);
    m_markerList.SelectValue(m_pattern.nMarkerType);
    return FALSE;
}

void CTabPointPattern::LoadLabels()
{
    CPatternPage::LoadLabels();
    SetControlLabels(*this, kLabels);
}

void CTabPointPattern::OnControlNotified(int id, UINT code)
{
    CPatternPage::OnControlNotified(id, code);
    // The base has already tried the line's radio buttons; this second pass tries the marker's.
    ReadMode(kMarkerRadios, id);
    if (id == IDC_MARKER_TYPE && IsChoice(code))
    {
        m_pattern.nMarkerType = m_markerList.SelectedValueOr(m_pattern.nMarkerType);
        MakeCustom(kMarkerRadios);
    }
}

void CTabPointPattern::OnColorPicked(COLORREF color, LPARAM source)
{
    switch (source)
    {
    case IDC_MARKER_FILL:
        m_pattern.crFill = color;
        m_markerList.SetColor(color);
        MakeCustom(kMarkerRadios);
        break;
    case IDC_MARKER_BORDER:
        m_pattern.crBorder = color;
        m_markerList.SetOutlineColor(color);
        MakeCustom(kMarkerRadios);
        break;
    default:
        // The line's colour button is left to the base page, so picking a line colour does not
        // turn the marker custom.
        CPatternPage::OnColorPicked(color, source);
    }
}

void CTabPointPattern::DrawLineMarkerPreview(CChartDC& dc, const CRect& rect) const
{
    // The line goes first so that the marker is drawn over it at the centre. A missing stroke
    // skips only the line; the marker call still runs.
    if (const auto stroke = LineStroke(m_pattern, m_crAutoFill))
        DrawLineAcross(dc, rect, *stroke);
    DrawPatternMarker(dc, m_pattern, m_crAutoFill, rect.CenterPoint());
}
