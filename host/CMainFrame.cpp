#include "host/CMainFrame.h"

#include "classlib/window/CFileDialog.h"
#include "host/Csv.h"
#include "host/HostError.h"
#include "host/Samples.h"

namespace
{
constexpr RECT kStartRect = {60, 60, 1100, 720};

HMENU AppendPopup(HMENU bar, LPCWSTR text)
{
    HMENU popup = CreatePopupMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
    return popup;
}

HMENU CreateMenuBar(const Language& current)
{
    HMENU bar = CreateMenu();
    HMENU file = AppendPopup(bar, current.file);
    AppendMenuW(file, MF_STRING, CMainFrame::kOpen, current.open);
    AppendMenuW(file, MF_STRING, CMainFrame::kSaveAs, current.saveAs);
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, CMainFrame::kExit, current.exit);
    AppendMenuW(AppendPopup(bar, current.insert), MF_STRING, CMainFrame::kInsertChart, current.chart);

    HMENU languages = AppendPopup(bar, current.language);
    for (UINT command = CMainFrame::kFirstLanguage; const Language& language : kLanguages)
        AppendMenuW(languages, language.id == current.id ? MF_CHECKED : MF_UNCHECKED, command++, language.name);
    return bar;
}
} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CWnd)
    ON_COMMAND(kOpen, &CMainFrame::OnOpen)
    ON_COMMAND(kSaveAs, &CMainFrame::OnSaveAs)
    ON_COMMAND(kExit, &CMainFrame::OnExit)
    ON_COMMAND(kInsertChart, &CMainFrame::OnInsertChart)
    ON_COMMAND_RANGE(kFirstLanguage, kFirstLanguage + kLanguages.size() - 1, &CMainFrame::OnLanguage)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_CHART_SELECTCELL, &CMainFrame::OnChartSelectCell)
    ON_MESSAGE(WM_CHART_SELECTRANGE, &CMainFrame::OnChartSelectRange)
END_MESSAGE_MAP()

CMainFrame::CMainFrame(const std::wstring& csvPath, const Language& language)
{
    m_view.SetBook(csvPath.empty() ? SampleWorkbook() : ReadCsvWorkbook(csvPath));
    if (!CreateEx(0, AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW)), L"Vantrel sample host",
                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kStartRect, nullptr, 0))
        throw HostError(L"cannot create a window");
    m_view.CreateIn(*this);
    SetLanguage(language);
    ShowWindow(SW_SHOW);

    if (csvPath.empty())
        AddSampleCharts(m_view);
    else if (!m_view.Book().front().Cells().empty())
        m_view.AddChart(0, m_view.Book().front().UsedRange(), {});
    EraseTrackerHandle(0, m_view.Doc());
    m_view.ShowFirstSheet();
}

void CMainFrame::SetLanguage(const Language& language)
{
    Localize(language.id);
    HMENU previous = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, CreateMenuBar(language));
    DestroyMenu(previous);
}

std::wstring CMainFrame::AskForPath(bool open)
{
    CFileDialog dialog(open, L"vbook", nullptr, OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                       L"*.vbook|*.vbook||", this);
    return dialog.DoModal() == IDOK ? dialog.GetPathName().GetString() : L"";
}

void CMainFrame::OnOpen()
{
    if (const std::wstring path = AskForPath(true); !path.empty())
        m_view.Open(path);
}

void CMainFrame::OnSaveAs()
{
    if (const std::wstring path = AskForPath(false); !path.empty())
        m_view.SaveAs(path);
}

void CMainFrame::OnInsertChart()
{
    m_view.GridView().InsertChart();
}

void CMainFrame::OnLanguage(UINT command)
{
    SetLanguage(kLanguages[command - kFirstLanguage]);
}

void CMainFrame::OnExit()
{
    PostMessage(WM_CLOSE);
}

void CMainFrame::OnDestroy()
{
    PostQuitMessage(0);
}

void CMainFrame::OnSize(UINT, int width, int height)
{
    m_view.MoveWindow(0, 0, width, height);
}

void CMainFrame::OnSetFocus(CWnd*)
{
    m_view.GridView().SetFocus();
}

LRESULT CMainFrame::OnChartSelectCell(WPARAM numbers, LPARAM)
{
    const auto [col, row, sheet] = *reinterpret_cast<const int(*)[3]>(numbers);
    m_view.GridView().Select(sheet, {{col, row}, {col, row}});
    return 0;
}

LRESULT CMainFrame::OnChartSelectRange(WPARAM numbers, LPARAM)
{
    const auto [col1, row1, col2, row2, sheet] = *reinterpret_cast<const int(*)[5]>(numbers);
    m_view.GridView().Select(sheet, {{col1, row1}, {col2, row2}});
    return 0;
}
