#include "dialogs/source/CRangePickerDlg.h"

#include "core/chart/CChart.h"
#include "core/chart/HostMessages.h"
#include "dialogs/SmallIcon.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_ICON | BS_CENTER | BS_VCENTER;
constexpr int kGapAboveHost = 2;

/// Posted with the id of an edit whose text was refused, and the id of the message that says why.
constexpr UINT WM_REFOCUS_EDIT = WM_APP + 1;

/// The message that says why a text was refused.
UINT MessageOf(CRangePickerDlg::RangeVerdict verdict)
{
    using enum CRangePickerDlg::RangeVerdict;
    switch (verdict)
    {
    case NoValues:
        return IDS_NO_VALUES;
    case NoName:
        return IDS_NO_SERIES_NAME;
    default:
        return IDS_NOT_A_REFERENCE;
    }
}

CRect ButtonRect(const CRect& edit)
{
    return CRect(edit.right, edit.top, edit.right + edit.Height(), edit.bottom);
}

/// Lifts the collapsed sheet clear of the host's cells, but never off the screen, where it could not be restored.
CRect AboveHost(CRect strip, HWND host)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(host, MONITOR_DEFAULTTONEAREST), &monitor);

    CRect hostRect;
    GetWindowRect(host, hostRect);
    const LONG clearOfHost = hostRect.top - kGapAboveHost - strip.Height();
    strip.MoveToXY(strip.left, std::min(strip.top, std::max(clearOfHost, monitor.rcWork.top)));
    return strip;
}
} // namespace

IMPLEMENT_DYNAMIC(CRangePickerDlg, CChartPropPage)

BEGIN_MESSAGE_MAP(CRangePickerDlg, CChartPropPage)
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_REFOCUS_EDIT, &CRangePickerDlg::OnRefocus)
END_MESSAGE_MAP()

CRangePickerDlg::CRangePickerDlg(CChart& chart, UINT templateId, UINT captionId)
    : CChartPropPage(chart, templateId, captionId), m_hWndHost(HandleOf(chart.m_pHost))
{
}

void CRangePickerDlg::AddPickerButton(int editId)
{
    const auto buttonId = static_cast<UINT>(IDC_PICKER_FIRST + m_pickers.size());
    Picker& picker = *m_pickers.emplace_back(std::make_unique<Picker>());
    picker.editId = editId;
    picker.button.Create(L"", kButtonStyle, ButtonRect(GetDlgItem(editId)->GetRectInParent()), this, buttonId);
    picker.button.SetIcon(LoadSmallIcon(IDI_RANGE_PICKER), kSmallIconSize);
    picker.button.EnableWindow(m_hWndHost != nullptr);
}

void CRangePickerDlg::EnablePickers(bool enable)
{
    for (const auto& picker : m_pickers)
    {
        EnableControl(picker->editId, enable);
        picker->button.EnableWindow(enable && m_hWndHost);
    }
}

void CRangePickerDlg::ShowRange(int editId, const CString& text)
{
    SetDlgItemText(editId, text);
    RememberRange(editId, text);
}

void CRangePickerDlg::RememberRange(int editId, const CString& text)
{
    for (const auto& picker : m_pickers)
    {
        if (picker->editId == editId)
            picker->rememberedText = text;
    }
}

bool CRangePickerDlg::CommitEdits()
{
    if (IsPicking())
        return EndPicking();
    for (const auto& picker : m_pickers)
    {
        if (const RangeVerdict verdict = TakeEdit(*picker); verdict != RangeVerdict::Taken)
        {
            Refuse(*picker, verdict);
            return false;
        }
    }
    return true;
}

CRangePickerDlg::Picker* CRangePickerDlg::FindPicker(int editId) const
{
    const auto found = std::ranges::find(m_pickers, editId, &Picker::editId);
    return found == m_pickers.end() ? nullptr : found->get();
}

CRangePickerDlg::RangeVerdict CRangePickerDlg::TakeEdit(Picker& picker)
{
    const CString text = GetDlgItemText(picker.editId);
    if (text == picker.rememberedText)
        return RangeVerdict::Taken;
    const RangeVerdict verdict = OnRangeEdited(text, picker.editId);
    if (verdict != RangeVerdict::Taken)
        return verdict;
    picker.rememberedText = text;
    InvalidatePreview();
    return verdict;
}

void CRangePickerDlg::Refuse(const Picker& picker, RangeVerdict verdict)
{
    if (std::exchange(m_bRefusing, true))
        return;
    // Said at once, the message would take the focus from the control that the user is clicking, which would then
    // take it back.
    PostMessage(WM_REFOCUS_EDIT, picker.editId, MessageOf(verdict));
}

bool CRangePickerDlg::Explain(UINT messageId)
{
    const HWND page = m_hWnd;
    AfxMessageBox(LoadText(messageId), MB_OK);
    return ::IsWindow(page);
}

LRESULT CRangePickerDlg::OnRefocus(WPARAM editId, LPARAM messageId)
{
    CWnd* edit = GetDlgItem(static_cast<int>(editId));
    if (edit && IsWindowVisible())
    {
        if (!Explain(static_cast<UINT>(messageId)))
            return 0;
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
    }
    // Only now: an edit that the focus is taken back from is not refused for that, or two refused texts would take
    // the focus from each other for ever.
    m_bRefusing = false;
    return 0;
}

bool CRangePickerDlg::IsRefusedOnTheWayTo(HWND focus) const
{
    if (!focus || !::IsChild(::GetParent(m_hWnd), focus))
        return false;
    if (const int id = ::GetDlgCtrlID(focus); id == IDCANCEL || id == IDC_WIZ_CANCEL)
        return false;
    return std::ranges::none_of(m_pickers, [focus](const auto& picker) { return picker->button.m_hWnd == focus; });
}

BOOL CRangePickerDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam >= IDC_PICKER_FIRST && wParam - IDC_PICKER_FIRST < m_pickers.size())
    {
        TogglePicker(static_cast<int>(wParam - IDC_PICKER_FIRST));
        return TRUE;
    }
    if (HIWORD(wParam) != EN_KILLFOCUS)
        return CChartPropPage::OnCommand(wParam, lParam);

    // The user is not done with the text when the focus goes to the host's cells for picking. And a sheet that is
    // closing must not read cells: the host may be taking its workbook apart.
    Picker* picker = FindPicker(LOWORD(wParam));
    if (!picker || IsPicking() || !IsWindowVisible() || m_bRefusing)
        return TRUE;
    if (const RangeVerdict verdict = TakeEdit(*picker);
        verdict != RangeVerdict::Taken && IsRefusedOnTheWayTo(::GetFocus()))
        Refuse(*picker, verdict);
    return TRUE;
}

void CRangePickerDlg::OnPaint()
{
    if (IsPicking())
        Default();
    else
        CChartPropPage::OnPaint();
}

// A page cannot close without its sheet.
void CRangePickerDlg::OnClose()
{
    if (IsPicking())
        EndPicking();
}

// However the sheet goes, the host must stop writing into the edit before the edit does.
void CRangePickerDlg::OnDestroy()
{
    Default();
    if (std::exchange(m_pActivePicker, nullptr))
        NotifyRangePickEnd(m_hWndHost);
}

void CRangePickerDlg::TogglePicker(int index)
{
    if (IsPicking())
        EndPicking();
    else if (m_hWndHost)
        BeginPicking(*m_pickers.at(index));
}

void CRangePickerDlg::BeginPicking(Picker& picker)
{
    const HWND page = m_hWnd;
    m_pActivePicker = &picker;
    NotifyRangePickBegin(::GetDlgItem(page, picker.editId), m_hWndHost);
    if (::IsWindow(page))
        Collapse(picker);
}

bool CRangePickerDlg::EndPicking()
{
    const HWND page = m_hWnd;
    Picker& picker = *std::exchange(m_pActivePicker, nullptr);
    NotifyRangePickEnd(m_hWndHost);
    if (!::IsWindow(page))
        return true;
    Restore(picker);
    const RangeVerdict verdict = TakeEdit(picker);
    if (verdict == RangeVerdict::Taken)
        return true;
    Refuse(picker, verdict);
    return false;
}

void CRangePickerDlg::Collapse(Picker& picker)
{
    CWnd& sheet = *GetParent();
    const CRect client = sheet.GetClientRect();
    m_rcSavedSheet = sheet.GetWindowRect();
    m_rcSavedPage = GetRectInParent();
    m_rcSavedEdit = GetDlgItem(picker.editId)->GetRectInParent();

    const int height = m_rcSavedEdit.Height();
    ShowOtherControls(picker, false);
    MoveWindow(CRect(0, 0, client.Width(), m_rcSavedPage.Height()));
    PlacePicker(picker, CRect(0, 0, client.Width() - height, height));
    SendDlgItemMessage(picker.editId, EM_SETSEL, 0, -1);
    SendDlgItemMessage(picker.editId, EM_SCROLLCARET);

    CRect strip = m_rcSavedSheet;
    strip.bottom += height - client.Height();
    sheet.MoveWindow(AboveHost(strip, m_hWndHost));
}

void CRangePickerDlg::Restore(Picker& picker)
{
    GetParent()->MoveWindow(m_rcSavedSheet);
    MoveWindow(m_rcSavedPage);
    PlacePicker(picker, m_rcSavedEdit);
    ShowOtherControls(picker, true);
    Invalidate();
}

void CRangePickerDlg::PlacePicker(Picker& picker, const CRect& editRect)
{
    CWnd& edit = *GetDlgItem(picker.editId);
    edit.MoveWindow(editRect);
    picker.button.MoveWindow(ButtonRect(editRect));
    edit.SetFocus();
}

void CRangePickerDlg::ShowOtherControls(const Picker& picker, bool show)
{
    for (HWND control = ::GetWindow(m_hWnd, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT))
    {
        if (control != picker.button.m_hWnd && ::GetDlgCtrlID(control) != picker.editId)
            ::ShowWindow(control, show ? SW_SHOWNA : SW_HIDE);
    }
}
