#include "elements/titles/CChartTitle.h"

#include "core/chart/CChart.h"
#include "elements/PopupMenu.h"
#include "elements/TextBoxLook.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CInPlaceEdit.h"

namespace
{

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

} // namespace

bool CChartTitle::TrackerContains(CPoint windowPoint) const
{
    return m_tracker.m_rect.PtInRect(windowPoint);
}

void CChartTitle::Select()
{
    m_bSelected = true;
    m_bHitAllowed = true;
}

bool CChartTitle::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (m_pEditor)
        return true;

    const CPoint windowPoint = point + m_chart.m_ptOrigin;
    m_bSelected = m_bHitAllowed && Normalized(GetRect()).PtInRect(windowPoint);
    // A title is as large as its text, so a press on a handle only selects it.
    if (m_bSelected && m_tracker.HitTest(windowPoint) == CRectTracker::hitMiddle)
        Move(windowPoint);
    return m_bSelected;
}

void CChartTitle::Move(CPoint windowPoint)
{
    if (!m_tracker.Drag(windowPoint))
        return;
    tagTITLEPROPERTY* record = FindRecord();
    if (!record)
        return;

    const CPoint oldCentre = record->rect.CenterPoint();
    RemeasureFromTracker(*record);
    m_chart.Data().m_bModified = true;
    OnMoved(record->rect.CenterPoint() - oldCentre);
}

void CChartTitle::OnLButtonDblClk(UINT /*nFlags*/, CPoint windowPoint)
{
    if (m_pEditor || !IsShown() || !Normalized(GetRect()).PtInRect(windowPoint))
        return;

    m_chart.EndTitleEdit();
    BeginEdit(*FindRecord());
}

void CChartTitle::BeginEdit(const tagTITLEPROPERTY& record)
{
    if (!m_chart.m_pWnd || !m_chart.m_pWnd->GetSafeHwnd())
        return;

    // Set first: the host hears that it loses the focus while the editor is being created.
    m_chart.m_pEditedTitle = this;
    m_pEditor = std::make_unique<CInPlaceEdit>(*this, record);
    if (!m_pEditor->Open(Normalized(m_tracker.m_rect)))
        OnEditorClosed();
    m_chart.Invalidate();
}

void CChartTitle::EndEdit()
{
    if (m_pEditor)
        m_pEditor->Close();
}

void CChartTitle::OnEditorClosed()
{
    m_chart.m_pEditedTitle = nullptr;
    m_bSelected = true;
    m_pEditor.reset();
    m_chart.Invalidate();
}

void CChartTitle::OnContextMenu(UINT /*nFlags*/, CPoint windowPoint)
{
    if (GetState() != TITLE_STATE_NONE)
        ShowMenu(windowPoint);
}

void CChartTitle::ShowMenu(CPoint windowPoint) const
{
    ShowPopupMenu(m_chart.m_pWnd, windowPoint, TPM_RIGHTBUTTON,
                  {FormatItem(m_nNameId, ID_FORMAT_TITLE), kMenuSeparator, ClearItem(ID_CHART_CLEAR)});
}

bool CChartTitle::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    if (GetState() == TITLE_STATE_NONE)
        return false;

    if (HIWORD(wParam) == 0)
        RunCommand(LOWORD(wParam));
    m_chart.Invalidate();
    return false;
}

void CChartTitle::RunCommand(UINT command)
{
    if (command != ID_FORMAT_TITLE && command != ID_CHART_CLEAR)
        return;

    EndEdit();
    if (command == ID_FORMAT_TITLE)
        FormatTitle();
    else
        Hide();
}

void CChartTitle::Hide()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record)
        return;

    record->bShow = FALSE;
    m_chart.Data().m_bModified = true;
    m_chart.Invalidate(true);
}

void CChartTitle::FormatTitle()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record)
        return;

    const TextBoxLook current(record->pattern, record->lf, record->crColor, record->szText);
    const std::optional<TextBoxLook> look = AskTextBoxLook(m_chart.m_pWnd, m_nNameId, current);
    record = FindRecord(); // A paint under the dialog may have re-read the cells.
    if (!look || !record)
        return;

    CChartData& data = m_chart.Data();
    data.m_bModified = true;
    record->pattern = look->pattern;
    record->crColor = look->font.crColor;
    record->lf = look->font.lf;
    record->nBaseHeight = data.ScaleFontHeight(record->lf.lfHeight);
    if (m_chart.m_pFrame)
        m_chart.m_pFrame->UpdateReferenceSize(true);
}
