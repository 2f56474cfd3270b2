#include "dialogs/format/CNewFontDlg.h"

#include "classlib/gdi/CClientDC.h"
#include "core/model/Language.h"
#include "core/model/Numeric.h"
#include "dialogs/ControlLabels.h"
#include "resources/ResourceIds.h"

#include <cstdlib>
#include <iterator>

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_FONT_FACE_LABEL, IDS_FONT, L"(&F)"},      {IDC_FONT_STYLE_LABEL, IDS_FONT_STYLE, L"(&O)"},
    {IDC_FONT_SIZE_LABEL, IDS_FONT_SIZE, L"(&S)"}, {IDC_FONT_EFFECTS_GROUP, IDS_EFFECTS},
    {IDC_FONT_STRIKEOUT, IDS_STRIKEOUT, L"(&K)"},  {IDC_FONT_UNDERLINE, IDS_UNDERLINE, L"(&U)"},
    {IDC_FONT_COLOR_LABEL, IDS_COLOR, L"(&C)"},    {IDC_FONT_SAMPLE_GROUP, IDS_PREVIEW},
};

// The styles in the order of the list, so that a style's place says whether it is bold (1) and italic (2).
constexpr UINT kStyles[] = {IDS_STYLE_REGULAR, IDS_STYLE_BOLD, IDS_STYLE_ITALIC, IDS_STYLE_BOLD_ITALIC};
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kSizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 60, 72};
constexpr int kPointsPerInch = 72;

CString StyleText(const LOGFONTW& font)
{
    return LoadText(kStyles[(font.lfWeight >= FW_BOLD ? kBold : 0) + (font.lfItalic ? kItalic : 0)]);
}

/// The place of a style's name in the list; a name that is none of them is the regular style.
int StyleOf(const CString& text)
{
    for (int style = 0; style < std::ssize(kStyles); ++style)
    {
        if (text == LoadText(kStyles[style]))
            return style;
    }
    return 0;
}

CString SampleText(const tagFONTPROPERTY& font)
{
    if (!font.strText.IsEmpty())
        return font.strText;

    // A language module may hold the company's name here, which makes a poor sample.
    const CString text = LoadText(IDS_FONT_SAMPLE);
    return text == L"万特瑞图表公司" ? CString(L"字体") : text;
}

/// The box shows the text even when it is not listed, so that a face that is not installed here is not lost.
void ShowChoice(CComboBox& box, const CString& text)
{
    box.SetCurSel(box.FindStringExact(-1, text));
    box.SetWindowText(text);
}
} // namespace

IMPLEMENT_DYNAMIC(CNewFontDlg, CFormatPage)

BEGIN_MESSAGE_MAP(CNewFontDlg, CFormatPage)
    ON_CBN_SELCHANGE(IDC_FONT_FACE, &CNewFontDlg::OnFaceChosen)
    ON_CBN_SELCHANGE(IDC_FONT_STYLE, &CNewFontDlg::OnStyleChosen)
    ON_CBN_SELCHANGE(IDC_FONT_SIZE, &CNewFontDlg::OnSizeChosen)
    ON_CBN_KILLFOCUS(IDC_FONT_FACE, &CNewFontDlg::RebuildFont)
    ON_CBN_KILLFOCUS(IDC_FONT_STYLE, &CNewFontDlg::RebuildFont)
    ON_CBN_KILLFOCUS(IDC_FONT_SIZE, &CNewFontDlg::RebuildFont)
    ON_BN_CLICKED(IDC_FONT_STRIKEOUT, &CNewFontDlg::RebuildFont)
    ON_BN_CLICKED(IDC_FONT_UNDERLINE, &CNewFontDlg::RebuildFont)
    ON_MESSAGE(WM_COLOR_SELECTED, &CNewFontDlg::OnColorSelected)
END_MESSAGE_MAP()

CNewFontDlg::CNewFontDlg(CWnd* parent, const tagFONTPROPERTY& font)
    : CFormatPage(IDD_FONT, parent), m_font(font), m_bStrikeOut(font.lf.lfStrikeOut != 0),
      m_bUnderline(font.lf.lfUnderline != 0), m_nPixelsPerInch(CClientDC(parent).GetDeviceCaps(LOGPIXELSY))
{
}

CString CNewFontDlg::TabCaption() const
{
    return LoadTabCaption(IDS_FONT, L" 字体 ");
}

void CNewFontDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_FONT_FACE, m_faceBox);
    DDX_Control(exchange, IDC_FONT_STYLE, m_styleBox);
    DDX_Control(exchange, IDC_FONT_SIZE, m_sizeBox);
    DDX_Control(exchange, IDC_FONT_SAMPLE, m_sample);
    DDX_Check(exchange, IDC_FONT_STRIKEOUT, m_bStrikeOut);
    DDX_Check(exchange, IDC_FONT_UNDERLINE, m_bUnderline);
    DDX_Control(exchange, IDC_FONT_COLOR, m_colorButton);
    DDX_ColorButton(exchange, IDC_FONT_COLOR, m_font.crColor);
}

BOOL CNewFontDlg::OnInitDialog()
{
    CFormatPage::OnInitDialog();
    LoadLabels();
    FillBoxes();
    ShowChoice(m_faceBox, m_font.lf.lfFaceName);
    ShowChoice(m_styleBox, StyleText(m_font.lf));
    ShowChoice(m_sizeBox, SizeText());
    m_sample.SetWindowText(SampleText(m_font));
    UpdateSample();
    return FALSE; // the host places the focus
}

void CNewFontDlg::LoadLabels()
{
    SetControlLabels(*this, kLabels);
}

void CNewFontDlg::FillBoxes()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = GetCharSet();
    EnumFontFamiliesExW(CClientDC(this), &wanted, EnumFontProc, reinterpret_cast<LPARAM>(&m_faceBox), 0);

    for (const UINT style : kStyles)
        m_styleBox.AddString(LoadText(style));
    for (const int size : kSizes)
        m_sizeBox.AddString(FormatText(L"%d", size));
}

int CALLBACK CNewFontDlg::EnumFontProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faceBox)
{
    auto& box = *reinterpret_cast<CComboBox*>(faceBox);
    if (box.FindStringExact(-1, font->lfFaceName) == CB_ERR)
        box.AddString(font->lfFaceName);
    return TRUE;
}

void CNewFontDlg::OnItemChosen(CComboBox& box)
{
    // The choice is reported before the edit field shows it; selecting it again brings the field up to date.
    if (const int selection = box.GetCurSel(); selection != CB_ERR)
        box.SetCurSel(selection);
    Rebuild(&box);
}

CString CNewFontDlg::SizeText() const
{
    return FormatText(L"%d", MulDiv(m_font.lf.lfHeight, kPointsPerInch, m_nPixelsPerInch));
}

void CNewFontDlg::Rebuild(const CComboBox* chosen)
{
    UpdateData(TRUE);
    LOGFONTW& font = m_font.lf;
    const auto taken = [chosen](const CComboBox& box, const CString& shown) {
        return &box == chosen || box.GetWindowText() != shown;
    };
    if (taken(m_faceBox, font.lfFaceName))
        SetFaceName(font, m_faceBox.GetWindowText());
    if (taken(m_styleBox, StyleText(font)))
    {
        const int style = StyleOf(m_styleBox.GetWindowText());
        font.lfWeight = (style & kBold) != 0 ? FW_BOLD : FW_NORMAL;
        font.lfItalic = (style & kItalic) != 0;
    }
    if (taken(m_sizeBox, SizeText()))
    {
        // A size with no number of points, typed over the one shown, is refused at once: height 0 would quietly give
        // the font mapper's default, which the user did not ask for.
        const int points = LimitFontHeight(_wtoi(m_sizeBox.GetWindowText()));
        if (points != 0)
            font.lfHeight = LimitFontHeight(MulDiv(points, m_nPixelsPerInch, kPointsPerInch));
        else
        {
            MessageBeep(MB_ICONWARNING);
            m_sizeBox.SetWindowText(SizeText());
        }
    }
    font.lfStrikeOut = m_bStrikeOut;
    font.lfUnderline = m_bUnderline;
    UpdateSample();
}

LRESULT CNewFontDlg::OnColorSelected(WPARAM color, LPARAM source)
{
    if (source == IDC_FONT_COLOR)
        m_font.crColor = static_cast<COLORREF>(color);
    UpdateSample();
    return 0;
}

void CNewFontDlg::UpdateSample()
{
    LOGFONTW upright = m_font.lf;
    upright.lfEscapement = 0;
    upright.lfOrientation = 0;
    m_sample.SetLogFont(upright).SetTextColor(m_font.crColor);
}
