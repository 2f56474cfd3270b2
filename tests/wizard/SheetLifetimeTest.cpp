/*
 * Checks what becomes of the source-data sheet and the wizard when something else happens to their
 * chart or window. Unlike the sheets that RunModal works, these two leave the command that opens
 * them free to return, so a test can destroy the chart, open a modal dialog or send messages while
 * the sheet is still there. Whether all ended in order is read from the host's range edit and
 * messages, the chart count and the number of the thread's windows.
 */
#include "tests/wizard/SheetFixture.h"

#include <commctrl.h>

#include <utility>

namespace
{
using SheetLifetime = SheetFixture;

int CountThreadWindows()
{
    int count = 0;
    // The callback returns the new count, which is not zero, so the enumeration runs to its end.
    const WNDENUMPROC add = [](HWND, LPARAM total) CALLBACK -> BOOL { return ++*reinterpret_cast<int*>(total); };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(SheetLifetime, ASheetGoesWithItsChartAndEndsPickingFirst)
{
    const std::function<void()> ways[] = {
        [this] { DestroyChart(0, host.sheet, host.doc); },
        [this] { OnKeyDown(VK_DELETE, 1, 0, host.sheet, host.doc); },
        [this] {
            DeleteChartDoc(0, 1, 1, host.doc);
            InsertChartDoc(0, 1, 0, host.doc);
        },
        [this] {
            // The exchange is done before the call, so host.doc already points to the new document
            // while the old one is being destroyed, and whatever reads it meanwhile does not reach
            // the old one.
            DestroyChartDoc(std::exchange(host.doc, CreateChartDoc()));
            InsertChartDoc(0, 1, 0, host.doc);
        },
    };
    for (const bool wizard : {false, true})
    {
        for (const auto& destroy : ways)
        {
            if (wizard)
            {
                StartWizard().Click(IDC_WIZ_NEXT);
            }
            else
            {
                host.AddChart();
                OpenSourceData();
            }
            const HWND window = Sheet().Window();
            Sheet().Click(IDC_PICKER_FIRST);
            ASSERT_TRUE(host.PickRange(L"B2:C2"));
            SendMessageW(window, WM_COMMAND, IDOK, 0); // still on its way when the chart goes

            destroy();
            EXPECT_FALSE(IsWindow(window));
            EXPECT_EQ(host.RangeEdit(), nullptr);
            EXPECT_FALSE(IsSheetOpen());
            // The next round expects its chart at index 0 again, so a chart left over stops the
            // test here.
            ASSERT_EQ(host.ChartCount(), 0);
        }
    }
}

TEST_F(SheetLifetime, TheHostMayDestroyTheChartWhenItHearsOfPicking)
{
    struct Trap
    {
        TestHost& host;
        UINT message;
    };
    const SUBCLASSPROC spring = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
                                    CALLBACK {
                                        // The chart is destroyed first and the message passed on
                                        // afterwards, so the host's own handling meets a picking
                                        // whose chart is already gone.
                                        if (const Trap& trap = *reinterpret_cast<Trap*>(data); message == trap.message)
                                            DestroyChart(0, trap.host.sheet, trap.host.doc);
                                        return DefSubclassProc(window, message, wParam, lParam);
                                    };
    // The first case needs no further action, as the click that starts picking springs the trap.
    // The others end picking by the picker button, Return, Escape and an OK command.
    const std::pair<UINT, std::function<void()>> cases[] = {
        {WM_RANGEPICK_BEGIN, [] {}},
        {WM_RANGEPICK_END, [] { Sheet().Click(IDC_PICKER_FIRST); }},
        {WM_RANGEPICK_END, [] { DialogDriver::PressKey(VK_RETURN); }},
        {WM_RANGEPICK_END, [] { DialogDriver::PressKey(VK_ESCAPE); }},
        {WM_RANGEPICK_END, [] { SendMessageW(Sheet().Window(), WM_COMMAND, IDOK, 0); }},
    };
    for (const auto& [message, endPicking] : cases)
    {
        // The subclass keeps the address of this local, so it has to be removed before the round
        // ends.
        Trap trap{host, message};
        SetWindowSubclass(host.HostObject()->m_hWnd, spring, 0, reinterpret_cast<DWORD_PTR>(&trap));
        host.AddChart();
        OpenSourceData().Click(IDC_PICKER_FIRST);
        endPicking();
        EXPECT_FALSE(IsSheetOpen());
        EXPECT_EQ(host.ChartCount(), 0);
        RemoveWindowSubclass(host.HostObject()->m_hWnd, spring, 0);
    }
}

TEST_F(SheetLifetime, ClosingWhilePickingTellsTheHostAndAppliesNothing)
{
    host.AddChart();
    const std::vector<BYTE> before = PaintedBytes();
    OpenSourceData().Click(IDC_PICKER_FIRST);
    host.PickRange(L"B2:C2");
    SendMessageW(Sheet().Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsSheetOpen());
    // The whole list is compared, so an end that is told twice fails too.
    EXPECT_EQ(host.messages, (std::vector<HostMessage>{{WM_RANGEPICK_BEGIN}, {WM_RANGEPICK_END}}));
    EXPECT_EQ(PaintedBytes(), before);
}

TEST_F(SheetLifetime, ASecondSheetBringsTheOpenOneToTheFront)
{
    host.AddChart();
    const HWND first = OpenSourceData().Window();
    EXPECT_EQ(GetWindow(first, GW_OWNER), host.TopWindow());
    // Hidden windows count as well, so a second sheet that was made but not shown would be
    // noticed.
    const int windows = CountThreadWindows();
    const auto expectOnlyTheFirst = [&] {
        EXPECT_EQ(GetActiveWindow(), first);
        EXPECT_EQ(CountThreadWindows(), windows);
        // Hands the activation back to the host, so that the next command has to bring the sheet
        // forward again.
        SetActiveWindow(host.TopWindow());
    };
    SetActiveWindow(host.TopWindow());
    for (const UINT command : {ID_CHART_SOURCEDATA, ID_CHART_TYPE, ID_CHART_OPTIONS})
    {
        Command(command);
        expectOnlyTheFirst();
    }
    ChartGuide(host.sheet, host.doc);
    expectOnlyTheFirst();
}

TEST_F(SheetLifetime, TheSheetWaitsWhileADialogOfItsChartIsOpen)
{
    host.AddChart();
    const DialogDriver source = OpenSourceData();
    source.Type(IDC_DATA_RANGE, L"B2:C2");
    RunModal(ID_FORMAT_CHARTAREA, [&](DialogDriver&) {
        SendMessageW(source.Window(), WM_COMMAND, IDOK, 0);
        DialogDriver::Settle();
        // Had the OK been taken, B2:C2, a single row, would have left one series. The same message
        // does just that once the dialog is closed.
        EXPECT_EQ(Data().SeriesCount(), 3);
    });
    SendMessageW(source.Window(), WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(IsSheetOpen());
    EXPECT_EQ(Data().SeriesCount(), 1);
}

TEST_F(SheetLifetime, TheChartOutlivesAWizardWhoseWindowIsDestroyed)
{
    // The wizard gets neither Finish nor Cancel here, yet the chart has to stay, drawn and ready
    // for another wizard.
    DestroyWindow(StartWizard().Window());
    EXPECT_GT(host.Paint().Count(kFirstSeriesColor), 0);
    ChartGuide(host.sheet, host.doc);
    EXPECT_TRUE(IsSheetOpen());
}

TEST_F(SheetLifetime, ALanguageWithoutAModuleOfItsOwnOpensTheSheetsInEnglish)
{
    host.AddChart();
    Localize(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_EQ(OpenSourceData().Caption(), L"Source Data");
    Localize(TestHost::kDefaultLanguage);
}

TEST_F(SheetLifetime, NoWindowOrDrawingObjectIsLeftBehind)
{
    const auto visitEverything = [this] {
        StartWizard();
        HoldSample([] {});
        Sheet().Click(IDC_WIZ_NEXT);
        Sheet().SelectTab(kSeriesTab);
        // The first click starts picking and the second ends it.
        Sheet().Click(IDC_PICKER_FIRST);
        Sheet().Click(IDC_PICKER_FIRST);
        Sheet().Click(IDC_WIZ_NEXT);
        Sheet().Click(IDC_WIZ_FINISH);
        RunModal(ID_CHART_TYPE, [](DialogDriver&) {});
        DestroyChart(0, host.sheet, host.doc);
        DialogDriver::Settle();
    };
    // The system fills its caches of icons, fonts and device contexts during the first rounds.
    visitEverything();
    visitEverything();
    // The counts are taken after two full rounds, so an object or window that the third one leaves
    // behind shows as a difference.
    const int objects = CountGdiObjects();
    const int windows = CountThreadWindows();
    visitEverything();
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(CountThreadWindows(), windows);
}
} // namespace
