/*
 * Plays the application around the chart component: a filled workbook, a chart document and three
 * nested windows that share one window procedure. WindowProc first lets Record note the
 * component's messages, then passes those of the chart window through Forward to the exported
 * handlers, and leaves the rest to the system. The chart methods call the exports directly and
 * mostly end in Paint, which draws into m_picture by way of WM_PAINT. The constructor has to
 * create the document before the windows, since their messages are forwarded with it.
 */
#include "tests/support/TestHost.h"

#include "classlib/base/CMemFile.h"

#include <windowsx.h>

namespace
{
constexpr wchar_t kWindowClass[] = L"VantrelTestHost";
constexpr CPoint kScreenPosition{40, 40};

// Copies the numbers while the message is being handled, so the record does not lean on the
// sender's memory later. The address must hold at least `count` of them.
std::vector<int> NumbersAt(WPARAM address, int count)
{
    const int* numbers = reinterpret_cast<const int*>(address);
    return {numbers, numbers + count};
}
} // namespace

std::ostream& operator<<(std::ostream& out, const HostMessage& message)
{
    out << "message " << message.message;
    for (const int number : message.numbers)
        out << ' ' << number;
    return out;
}

TestHost::TestHost(LANGID language)
{
    Localize(language);
    book.Fill(L"A1", {{{}, L"Q1", L"Q2", L"Q3", L"Q4"},
                      {L"North", 10, 20, 30, 40},
                      {L"South", 15, 25, 20, 35},
                      {L"West", 5, 10, 15, 20}});
    doc = CreateChartDoc();
    InsertChartDoc(0, 1, 0, doc);

    m_topWindow = CreateOwnWindow(nullptr);
    m_hostObject.m_hWnd = CreateOwnWindow(m_topWindow);
    m_chartWindow = CreateOwnWindow(m_hostObject.m_hWnd);
    SetForegroundWindow(m_topWindow);
    SetFocus(m_chartWindow);
}

// The document goes while the windows still exist, and `doc` is null before DestroyChartDoc
// starts. The wrapper gives up its handle first, because destroying the top window takes both
// child windows with it. Their last messages still reach WindowProc, so the members must be alive
// until then.
TestHost::~TestHost()
{
    DestroyChartDoc(std::exchange(doc, nullptr));
    m_hostObject.m_hWnd = nullptr;
    DestroyWindow(m_topWindow);
}

HWND TestHost::CreateOwnWindow(HWND parent)
{
    WNDCLASSW windowClass{};
    // Without this style the system sends no WM_LBUTTONDBLCLK, and OnLButtonDblClk would never be
    // called.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    // Fails from the second window on, as the class exists by then; the result is not needed.
    RegisterClassW(&windowClass);

    const CPoint position = parent ? CPoint() : kScreenPosition;
    const DWORD style = WS_VISIBLE | WS_CLIPCHILDREN | (parent ? WS_CHILD : WS_POPUP);
    const HWND window = CreateWindowExW(0, kWindowClass, L"", style, position.x, position.y, kSize.cx, kSize.cy, parent,
                                        nullptr, windowClass.hInstance, nullptr);
    // Messages sent during creation come before this, find no host and get the default handling.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return window;
}

int TestHost::AddChart(DWORD type, LPCWSTR range, bool seriesInColumns)
{
    const int chart = AddEmptyChart();
    SetChartType(type, chart, sheet, doc);
    SetCells(chart, range, seriesInColumns);
    Paint();
    return chart;
}

// The chart is first painted over the whole window, where AddEmptyChart puts it, and then again in
// its new place.
int TestHost::AddChartAt(const CRect& rect, DWORD type)
{
    const int chart = AddChart(type);
    SetChartRect(chart, &rect, sheet, doc, FALSE);
    Paint();
    return chart;
}

int TestHost::AddEmptyChart()
{
    const int chart = CreateChart(m_chartWindow, &m_hostObject, sheet, doc);
    CreateChartData(chart, 0, 0, kSize.cx, kSize.cy, sheet, doc);
    FakeWorkbook::HandOver(SetCellCallBacks, sheet, doc);
    return chart;
}

// Drops the series the chart has before it sets the new area. The result is that of the last call
// alone.
BOOL TestHost::SetCells(int chart, LPCWSTR range, bool seriesInColumns)
{
    CStringArray ranges{range};
    DeleteAllSeries(chart, sheet, doc);
    SetChartDataArea(&ranges, chart, sheet, doc);
    return SetSeriesOri(seriesInColumns, chart, sheet, doc);
}

// Connects the window, the host object and the cell callbacks as AddEmptyChart does, but makes no
// chart.
void TestHost::BindCharts()
{
    SubclassWnd(m_chartWindow, &m_hostObject, sheet, doc);
    FakeWorkbook::HandOver(SetCellCallBacks, sheet, doc);
}

CRect TestHost::ChartRect(int chart) const
{
    CRect rect;
    GetChartRect(chart, &rect, sheet, doc);
    return rect;
}

// Empty if saving fails.
std::vector<BYTE> TestHost::SavedBytes() const
{
    CMemFile file;
    return Save(&file, sheet, doc) ? file.GetBytes() : std::vector<BYTE>();
}

// RDW_UPDATENOW has WM_PAINT handled before the call returns, so the picture is up to date. The
// next paint overwrites what the reference shows.
const Canvas& TestHost::Paint()
{
    RedrawWindow(m_chartWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return m_picture;
}

// False until a range pick message has brought the handle of an edit window.
bool TestHost::PickRange(LPCWSTR reference)
{
    return m_rangeEdit && SetWindowTextW(m_rangeEdit, reference);
}

// An exception here ends the process, as noexcept forbids it to unwind into the system, so the
// depth count cannot be left unbalanced. The depth goes above 1 when a handler causes further
// messages to this host.
LRESULT CALLBACK TestHost::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (auto* host = reinterpret_cast<TestHost*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
    {
        host->Record(window, message, wParam, lParam);
        ++host->m_forwardDepth;
        const bool forwarded = window == host->m_chartWindow && host->Forward(message, wParam, lParam);
        --host->m_forwardDepth;
        // For WM_SETCURSOR, TRUE says that the cursor has been set and stops further handling; the
        // other forwarded messages return 0.
        if (forwarded)
            return message == WM_SETCURSOR;
        if (window == host->m_topWindow && message == WM_SETFOCUS)
            SetFocus(host->m_chartWindow);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TestHost::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == m_hostObject.m_hWnd && (message == WM_RANGEPICK_BEGIN || message == WM_RANGEPICK_END))
    {
        m_rangeEdit = reinterpret_cast<HWND>(wParam);
        messages.push_back({message});
    }
    else if (window == m_chartWindow && message == WM_CHART_TRACKING && wParam == 1)
        messages.push_back({message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
    else if (window == m_topWindow && message == WM_CHART_SELECTCELL)
        messages.push_back({message, NumbersAt(wParam, 3)});
    else if (window == m_topWindow && message == WM_CHART_SELECTRANGE)
        messages.push_back({message, NumbersAt(wParam, 5)});
}

// True means dealt with; false lets WindowProc go on to the default handling, which for
// WM_SETCURSOR brings back the arrow of the window class.
bool TestHost::Forward(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_SETCURSOR:
        return reinterpret_cast<HWND>(wParam) == m_chartWindow && IsCursorOverChart() &&
               OnSetCursor(m_chartWindow, LOWORD(lParam), HIWORD(lParam), sheet, doc);
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam), sheet, doc);
        return true;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam), sheet, doc);
        return true;
    case WM_COMMAND:
        // Notifications of the title editor are no menu commands.
        if (lParam == 0)
        {
            // A command may add or remove a chart. A changed count shows that, and the window is
            // then repainted.
            const int chartsBefore = ChartCount();
            OnCommand(wParam, lParam, sheet, doc);
            if (ChartCount() != chartsBefore)
                InvalidateRect(m_chartWindow, nullptr, FALSE);
        }
        return true;
    default:
        return ForwardMouse(message, static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    }
}

bool TestHost::ForwardMouse(UINT message, UINT flags, CPoint point)
{
    // One pointer type does for all six, since the handlers share a signature. Other messages are
    // not found and go back as unhandled, before their parameters are used as a point.
    static const std::map<UINT, decltype(&OnMouseMove)> kExports = {
        {WM_LBUTTONDOWN, OnLButtonDown}, {WM_RBUTTONDOWN, OnRButtonDown},     {WM_LBUTTONUP, OnLButtonUp},
        {WM_RBUTTONUP, OnRButtonUp},     {WM_LBUTTONDBLCLK, OnLButtonDblClk}, {WM_MOUSEMOVE, OnMouseMove}};
    const auto found = kExports.find(message);
    if (found == kExports.end())
        return false;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
    {
        SetFocus(m_chartWindow);
        // A press beside the charts takes their handles away, and leaves repainting to the host.
        if (!PtInChart(point.x, point.y, sheet, doc))
            InvalidateRect(m_chartWindow, nullptr, FALSE);
    }
    found->second(flags, point.x, point.y, sheet, doc);
    return true;
}

// Asks for the cursor's position because WM_SETCURSOR does not carry one.
bool TestHost::IsCursorOverChart() const
{
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(m_chartWindow, &cursor);
    return PtInChart(cursor.x, cursor.y, sheet, doc);
}

// Draws all charts off screen and copies the result, so m_picture holds the whole window even if
// only a part was invalid. BeginPaint also validates the window; without it WM_PAINT would keep
// coming.
void TestHost::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(m_chartWindow, &paint);
    m_picture.Clear(kBackground);
    DrawAllChart(&m_picture.Dc(), sheet, doc);
    BitBlt(screen, 0, 0, kSize.cx, kSize.cy, m_picture.Dc().GetSafeHdc(), 0, 0, SRCCOPY);
    EndPaint(m_chartWindow, &paint);
}
