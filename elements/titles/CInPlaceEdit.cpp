#include "elements/titles/CInPlaceEdit.h"

#include "classlib/gdi/CClientDC.h"
#include "classlib/gdi/CSelectGuard.h"
#include "classlib/window/CHandlerScope.h"
#include "core/chart/CChart.h"
#include "elements/titles/CChartTitle.h"
#include "elements/titles/TitleLayout.h"

#include <algorithm>

namespace
{

constexpr UINT kControlId = 100;
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

/// The editor opens this much wider than its title.
constexpr int kCaretRoom = 5;
/// It grows once less than this is left beside the text.
constexpr int kTypingRoom = 10;

/// The edit control measures its line in 16-bit pixels, and loops for ever on a longer one.
constexpr int kLongestLine = 30'000;

/// The record keeps its direction, so that a chart that is saved or copied in mid-edit has its title upright. It keeps
/// its size too, where the editor's font is smaller: no larger than the chart, which could show only a part of one
/// glyph, and small enough that the longest title fits in the edit control's line.
LOGFONTW Editable(LOGFONTW font, CSize chart)
{
    font.lfEscapement = 0;
    const LONG height = std::max<LONG>(chart.cy, 1);
    const LONG width = std::max<LONG>(chart.cx, 1);
    font.lfHeight = std::clamp(font.lfHeight, -height, height);
    font.lfWidth = std::clamp(font.lfWidth, -width, width);

    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CFont probe;
    probe.CreateFontIndirect(&font);
    const CSelectGuard selected(screen, probe);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen.GetSafeHdc(), &metrics);
    const int longest = tagTITLEPROPERTY::kMaxTextLength * std::max<int>(metrics.tmMaxCharWidth, 1);
    if (longest > kLongestLine)
    {
        font.lfHeight = ::MulDiv(font.lfHeight, kLongestLine, longest);
        font.lfWidth = ::MulDiv(font.lfWidth, kLongestLine, longest);
    }
    return font;
}

/// Widens an editor about its centre or to the right, but not past the right edge of its parent.
CRect Widened(CRect rect, int width, int parentWidth, bool aboutCentre)
{
    const int centre = rect.CenterPoint().x;
    if (rect.left + width >= parentWidth)
        return CRect(parentWidth - width, rect.top, parentWidth, rect.bottom);
    if (aboutCentre)
        return CRect(centre - width / 2, rect.top, centre + width / 2, rect.bottom);
    return CRect(rect.left, rect.top, rect.left + width, rect.bottom);
}

bool EndsEdit(WPARAM key)
{
    return key == VK_RETURN || key == VK_ESCAPE;
}

} // namespace

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_CREATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_RBUTTONUP()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(CChartTitle& title, const tagTITLEPROPERTY& record)
    : m_title(title), m_strInitial(record.szText), m_bVertical(IsVertical(record.lf)), m_crText(record.crColor),
      m_font(Editable(record.lf, title.Chart().Data().m_rcChart.Size())),
      m_bSmaller(Editable(record.lf, title.Chart().Data().m_rcChart.Size()).lfHeight != record.lf.lfHeight),
      m_background(FillColor(record.pattern, kWhite).value_or(kWhite))
{
}

CWnd& CInPlaceEdit::ChartWindow() const
{
    return *m_title.Chart().m_pWnd;
}

bool CInPlaceEdit::Open(const CRect& titleRect)
{
    CRect rect = m_bVertical ? Turned(titleRect) : titleRect;
    rect.right += kCaretRoom;
    if (m_bSmaller && !m_bVertical)
    {
        // One line of its own font high, where the title comes into sight.
        rect = rect & ChartWindow().GetClientRect();
        CClientDC dc(&ChartWindow());
        const CSelectGuard font(dc, m_font);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);
        rect.bottom = std::min<LONG>(rect.bottom, rect.top + metrics.tmHeight + 2 * ::GetSystemMetrics(SM_CYBORDER));
    }
    return Create(kStyle, rect, &ChartWindow(), kControlId);
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCT create)
{
    if (CEdit::OnCreate(create) == -1)
        return -1;

    SetFont(&m_font);
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // the editor is only as wide as its text
    SendMessage(EM_LIMITTEXT, tagTITLEPROPERTY::kMaxTextLength);   // what the title can hold
    SetWindowText(m_strInitial);
    SetFocus();
    SetSel(0, -1);
    return 0;
}

// A dialog manager, in the host's loop or in a dialog round the chart, would take Enter and Esc for its buttons.
UINT CInPlaceEdit::OnGetDlgCode()
{
    auto code = static_cast<UINT>(Default());
    const MSG* asked = CHandlerScope::CurrentMessageOf(*this);
    const auto* key = asked ? reinterpret_cast<const MSG*>(asked->lParam) : nullptr;
    if (key && key->message == WM_KEYDOWN && EndsEdit(key->wParam))
        code |= DLGC_WANTMESSAGE;
    return code;
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (EndsEdit(nChar))
    {
        Close();
        return;
    }
    Default();
    if (nChar == VK_DELETE) // the one key that changes the text without a character
        GrowToText();
}

// Enter and Esc come here only as characters that no key went with.
void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (EndsEdit(nChar))
    {
        Close();
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    GrowToText();
}

CRect CInPlaceEdit::TextArea() const
{
    CRect area = GetClientRect();
    ClientToScreen(&area);
    ChartWindow().ScreenToClient(&area);
    return area;
}

void CInPlaceEdit::GrowToText()
{
    const CString text = GetWindowText();
    CClientDC dc(this);
    const CSelectGuard font(dc, m_font);
    const int width = dc.GetTextExtent(text).cx + kTypingRoom;
    if (const CRect area = TextArea(); width > area.Width())
        MoveWindow(Widened(area, width, ChartWindow().GetClientRect().Width(), !m_bVertical));
    ScrollBack();

    if (tagTITLEPROPERTY* record = m_title.FindRecord())
    {
        record->SetText(text);
        m_title.Chart().Data().m_bModified = true;
    }
}

void CInPlaceEdit::ScrollBack()
{
    const LRESULT selection = SendMessage(EM_GETSEL);
    SetSel(0, 0);
    SetSel(LOWORD(selection), HIWORD(selection));
}

HBRUSH CInPlaceEdit::CtlColor(CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_EDIT)
        return nullptr;

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    return m_background;
}

void CInPlaceEdit::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_title.OnContextMenu(nFlags, point + TextArea().TopLeft());
}

int CInPlaceEdit::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    return MA_ACTIVATE;
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    // The control would notify the host, which would forward that to a chart that may be in its destructor.
    if (m_bClosing)
        return;

    CEdit::OnKillFocus(pNewWnd);
    Close();
}

void CInPlaceEdit::Close()
{
    if (std::exchange(m_bClosing, true))
        return;

    CommitRect();
    DestroyWindow(); // This hands the focus to the parent, unless it has gone elsewhere.
}

void CInPlaceEdit::CommitRect()
{
    tagTITLEPROPERTY* record = m_title.FindRecord();
    if (!m_bVertical || !record)
        return;

    CRect area = TextArea();
    area.right -= kCaretRoom;
    record->rect = Turned(area) - m_title.Chart().m_ptOrigin;
    m_title.SyncTracker();
}

void CInPlaceEdit::CommitText()
{
    tagTITLEPROPERTY* record = m_title.FindRecord();
    if (!record)
        return;

    record->SetText(GetWindowText());
    // Compared here because not every change comes with a character: a paste need not.
    if (m_strInitial != record->szText)
    {
        m_title.Chart().Data().m_bModified = true;
        m_title.OnTextEdited();
    }
}

void CInPlaceEdit::OnNcDestroy()
{
    CommitText();
    CEdit::OnNcDestroy();
    m_title.OnEditorClosed(); // Not left to PostNcDestroy, which may come when the title has gone.
}
