// Every element's format dialog, opened from its context menu in a running host.
#include "core/chart/CChart.h"
#include "elements/axes/CChartXAxis.h"
#include "elements/axes/CChartYAxis.h"
#include "elements/frame/CChartFrame.h"
#include "elements/legend/CChartLegend.h"
#include "elements/series/CChartSeries.h"
#include "resources/ResourceIds.h"
#include "tests/dialogs/DialogTest.h"
#include "tests/support/Canvas.h"
#include "tests/support/InputDriver.h"

namespace
{
/// Where an element lies in the chart.
using Place = CPoint (*)(const CChart&);
/// The word of the chart's data that a change should reach.
using Color = COLORREF (*)(const CChartData&);

// Ignores the chart, as a fixed point 12 pixels inside its top left corner already lies on the
// bare chart area. Open relies on this to reset the selection.
CPoint Corner(const CChart&)
{
    return CPoint(12, 12);
}

CPoint Plot(const CChart& chart)
{
    return chart.Data().m_rcPlot.TopLeft() + CPoint(12, 12);
}

// The topmost gridline below the plot's upper edge, found by whole-pixel division. With a top of
// 40, a height of 200 and 5 divisions, y is 40 + 200 / 5 = 80. The division count must not be
// zero.
CPoint Gridline(const CChart& chart)
{
    const CRect plot = chart.Data().m_rcPlot;
    return CPoint(plot.left + 12, plot.top + plot.Height() / chart.Data().m_axisY.nDivisions);
}

// Takes x from the plot and y from the axis, 3 pixels inside the axis rectangle's upper edge.
CPoint CategoryAxis(const CChart& chart)
{
    return CPoint(chart.Data().m_rcPlot.CenterPoint().x, chart.m_pFrame->CategoryAxis()->GetAxisRect().top + 3);
}

CPoint ValueAxis(const CChart& chart)
{
    return CPoint(chart.m_pFrame->ValueAxis()->GetAxisRect().right - 3, chart.Data().m_rcPlot.CenterPoint().y);
}

/// The third point of the first series, or just inside its column or area.
CPoint ThirdPoint(const CChart& chart)
{
    // at() throws when the series has fewer than three points, so a wrong chart fails here and not
    // with a stray click.
    return chart.m_pFrame->GetSeries(0)->Points().at(2) + CPoint(2, 3);
}

// The centroid of the triangle between the pie's centre and the two ends of the arc. For (0,0),
// (90,0) and (0,90) that is (30,30). It lies inside the slice as long as the slice spans less than
// half a turn.
CPoint ThirdSlice(const CChart& chart)
{
    const tagPieItem& slice = chart.Data().m_arrPieItems[2];
    return CPoint((slice.ptCenter.x + slice.ptStart.x + slice.ptEnd.x) / 3,
                  (slice.ptCenter.y + slice.ptStart.y + slice.ptEnd.y) / 3);
}

CPoint Legend(const CChart& chart)
{
    return chart.Data().m_rcLegend.CenterPoint();
}

// Six pixels in from the left of the entry lies its symbol, six in from the right its text.
// SecondEntry uses the other end of the same rectangle, so the two select different parts.
CPoint SecondSymbol(const CChart& chart)
{
    const CRect entry = chart.m_pLegend->EntryRects().at(1);
    return CPoint(entry.left + 6, entry.CenterPoint().y);
}

CPoint SecondEntry(const CChart& chart)
{
    const CRect entry = chart.m_pLegend->EntryRects().at(1);
    return CPoint(entry.right - 6, entry.CenterPoint().y);
}

// The changes; each turns something green.

void Fill(DialogDriver& dialog)
{
    PickFill(dialog, kGreen);
}

void Border(DialogDriver& dialog)
{
    PickColor(dialog, IDC_BORDER_COLOR, kGreen);
}

void Line(DialogDriver& dialog)
{
    PickColor(dialog, IDC_LINE_COLOR, kGreen);
}

// The marker's fill is stored as crFill, which is why the LinePoint row reads that member and not
// crLine.
void Marker(DialogDriver& dialog)
{
    PickColor(dialog, IDC_MARKER_FILL, kGreen);
}

// The font page is the last tab wherever it exists. Counting the captions finds it in dialogs with
// different numbers of pages.
void Text(DialogDriver& dialog)
{
    dialog.SelectTab(static_cast<int>(dialog.TabCaptions().size()) - 1);
    PickColor(dialog, IDC_FONT_COLOR, kGreen);
}

// One row of the table: how to reach an element, which command to choose, which caption the dialog
// must carry, and which word of the data the change must turn green.
struct Opener
{
    // Also the last part of the test's name, so it must be unique and consist of letters and
    // digits only.
    const char* name;
    DWORD type;
    Place place;
    int clicks; ///< Before the right click: a part is selected only once its whole is.
    UINT command;
    UINT caption;
    void (*change)(DialogDriver&);
    // A function rather than a value, because the same word is read again after each dialog.
    Color color;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Opener.
// Without it a failure would print the row as raw bytes.
void PrintTo(const Opener& opener, std::ostream* out)
{
    *out << opener.name;
}

// A macro because a member path such as m_arrSeries[0].points[2].label can't be passed as an
// argument. The lambda captures nothing, which lets it convert to the plain function pointer
// Place; WORD_AT does the same for Color.
#define CENTRE_OF(title) [](const CChart& chart) { return CRect(chart.Data().title.rect).CenterPoint(); }
#define WORD_AT(member) [](const CChartData& data) { return data.member; }

constexpr DWORD kColumn = CHART_TYPE_COLUMN;
constexpr DWORD kLine = CHART_TYPE_LINE;
constexpr DWORD kPie = CHART_TYPE_PIE;

// Some rows check a word away from the clicked element. The chart's font must reach the category
// axis, a column's legend symbol changes the second series, and a pie's symbol changes the second
// point of the first series. The title rows share one command and differ in caption.
const Opener kOpeners[] = {
    {"ChartArea", kColumn, Corner, 0, ID_FORMAT_CHARTAREA, IDS_FORMAT_CHART_AREA, Fill, WORD_AT(m_patChartArea.crFill)},
    {"ChartFont", kColumn, Corner, 0, ID_FORMAT_CHARTAREA, IDS_FORMAT_CHART_AREA, Text, WORD_AT(m_axisX.crColor)},
    {"Legend", kColumn, Legend, 0, ID_FORMAT_LEGEND, IDS_FORMAT_LEGEND, Fill, WORD_AT(m_patLegend.crFill)},
    {"ChartTitle", kColumn, CENTRE_OF(m_title), 0, ID_FORMAT_TITLE, IDS_FORMAT_CHART_TITLE, Text,
     WORD_AT(m_title.crColor)},
    {"AxisTitle", kColumn, CENTRE_OF(m_axisY.title), 0, ID_FORMAT_TITLE, IDS_FORMAT_AXIS_TITLE, Fill,
     WORD_AT(m_axisY.title.pattern.crFill)},
    {"UnitTitle", kColumn, CENTRE_OF(m_axisY.unitTitle), 0, ID_FORMAT_TITLE, IDS_FORMAT_UNIT_TITLE, Fill,
     WORD_AT(m_axisY.unitTitle.pattern.crFill)},
    {"DataLabel", kLine, CENTRE_OF(m_arrSeries[0].points[2].label), 0, ID_FORMAT_TITLE, IDS_FORMAT_DATA_LABEL, Fill,
     WORD_AT(m_arrSeries[0].points[2].label.pattern.crFill)},
    {"CategoryAxis", kColumn, CategoryAxis, 0, ID_FORMAT_AXIS, IDS_FORMAT_AXIS, Border,
     WORD_AT(m_axisX.patLine.crBorder)},
    {"ValueAxis", kColumn, ValueAxis, 0, ID_FORMAT_AXIS, IDS_FORMAT_AXIS, Text, WORD_AT(m_axisY.crColor)},
    {"Gridlines", kColumn, Gridline, 0, ID_FORMAT_GRID, IDS_FORMAT_GRIDLINES, Border,
     WORD_AT(m_axisY.patGrid.crBorder)},
    {"PlotArea", kColumn, Plot, 0, ID_FORMAT_PLOTAREA, IDS_FORMAT_PLOT_AREA, Fill, WORD_AT(m_patPlot.crFill)},
    {"LineSeries", kLine, ThirdPoint, 0, ID_FORMAT_SERIES, IDS_FORMAT_SERIES, Line,
     WORD_AT(m_arrSeries[0].pattern.crLine)},
    {"ColumnSeries", kColumn, ThirdPoint, 0, ID_FORMAT_SERIES, IDS_FORMAT_SERIES, Fill,
     WORD_AT(m_arrSeries[0].pattern.crFill)},
    {"AreaSeries", CHART_TYPE_AREA, ThirdPoint, 0, ID_FORMAT_SERIES, IDS_FORMAT_SERIES, Fill,
     WORD_AT(m_arrSeries[0].pattern.crFill)},
    {"PieSeries", kPie, ThirdSlice, 0, ID_FORMAT_SERIES, IDS_FORMAT_SERIES, Fill,
     WORD_AT(m_arrSeries[0].pattern.crFill)},
    {"LinePoint", kLine, ThirdPoint, 2, ID_FORMAT_POINT, IDS_FORMAT_POINT, Marker,
     WORD_AT(m_arrSeries[0].points[2].pattern.crFill)},
    {"ColumnPoint", kColumn, ThirdPoint, 2, ID_FORMAT_POINT, IDS_FORMAT_POINT, Fill,
     WORD_AT(m_arrSeries[0].points[2].pattern.crFill)},
    {"Slice", kPie, ThirdSlice, 2, ID_FORMAT_POINT, IDS_FORMAT_POINT, Fill,
     WORD_AT(m_arrSeries[0].points[2].pattern.crFill)},
    {"LineSymbol", kLine, SecondSymbol, 2, ID_FORMAT_LEGENDSYMBOL, IDS_FORMAT_LEGEND_SYMBOL, Line,
     WORD_AT(m_arrSeries[1].pattern.crLine)},
    {"ColumnSymbol", kColumn, SecondSymbol, 2, ID_FORMAT_LEGENDSYMBOL, IDS_FORMAT_LEGEND_SYMBOL, Fill,
     WORD_AT(m_arrSeries[1].pattern.crFill)},
    {"SliceSymbol", kPie, SecondSymbol, 2, ID_FORMAT_LEGENDSYMBOL, IDS_FORMAT_LEGEND_SYMBOL, Fill,
     WORD_AT(m_arrSeries[0].points[1].pattern.crFill)},
    {"LegendEntry", kColumn, SecondEntry, 2, ID_FORMAT_LEGENDENTRY, IDS_FORMAT_LEGEND_ENTRY, Text,
     WORD_AT(m_arrSeries[1].font.crColor)},
};

/// A host with one chart that shows every kind of element.
class FormatCommand : public testing::TestWithParam<Opener>
{
protected:
    // Must run before Data or Open, which both need the chart that it adds.
    void ShowChart(DWORD type)
    {
        // Values this large bring out the unit title.
        host.book.Fill(L"B2", {{1e17, 2e17, 3e17, 4e17}});
        host.AddChart(type);
        CString title = L"Title";
        SetChartTitle(0, &title, 0, host.doc);
        SetDataAxisTitle(0, &title, 0, host.doc);
        ShowChartTitle(TRUE, 0, 0, host.doc);
        ShowYAxisTitle(TRUE, 0, 0, host.doc);
        // Only the DataLabel row needs labels, and it uses a line chart.
        if (type == kLine)
            Data().SetSeriesDataSignKind(kLabelChoiceNumber, 0);
        // A chart makes room for what one draw has measured in the next.
        host.Paint();
        // The places read rectangles from the chart's data, so they are right only after this
        // second draw.
        host.Paint();
    }

    // Dereferences the handle unchecked and looks it up afresh at each call, so no test holds on
    // to an old reference.
    CChartData& Data() const { return *GetDataHandle(0, 0, host.doc); }

    // Selects the element, opens its dialog through the context menu and runs the script on it. A
    // test may call it repeatedly.
    void Open(Place place, int clicks, UINT command, const DialogDriver::Script& script)
    {
        const CChart& chart = dynamic_cast<CChart&>(*Data().m_pChart);
        // Places are relative to the chart, while the input needs window coordinates; hence the
        // origin is added.
        const CPoint point = place(chart) + chart.m_ptOrigin;
        // Drops the selection that an earlier Open left behind. Otherwise its clicks would count
        // towards this one and select a part where the whole is meant.
        input.Click(Corner(chart) + chart.m_ptOrigin);
        // With two clicks the first selects the series or the legend, the second the point or
        // entry in it. With none the right click meets the whole.
        for (int click = 0; click < clicks; ++click)
            input.Click(point);
        // Cleared after the clicks and just before the dialog, so the flag afterwards tells what
        // the dialog did.
        Data().m_bModified = false;
        DialogDriver::Run([&] { input.RightClick(point, command); }, script);
    }

    // Declared first, so it is there before the host is built and is destroyed after it. The input
    // driver comes last because it needs the host's window.
    WindowExceptionWatch watch;
    TestHost host;
    InputDriver input{host.ChartWindow()};
};

// The three dialogs build on each other: Cancel must drop a change, OK must store it, and an
// untouched OK must keep the green without marking the chart as modified.
TEST_P(FormatCommand, ChangesTheChartOnlyOnOKAfterAChange)
{
    const Opener& opener = GetParam();
    ShowChart(opener.type);
    const auto open = [&](bool change, int button) {
        Open(opener.place, opener.clicks, opener.command, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), LoadText(opener.caption).View());
            if (change)
                opener.change(d);
            d.Click(button);
        });
    };

    const COLORREF before = opener.color(Data());
    open(true, IDCANCEL);
    EXPECT_EQ(opener.color(Data()), before);
    EXPECT_FALSE(Data().m_bModified);

    open(true, IDOK);
    EXPECT_EQ(opener.color(Data()), kGreen.color);
    EXPECT_TRUE(Data().m_bModified);

    open(false, IDOK);
    EXPECT_EQ(opener.color(Data()), kGreen.color);
    EXPECT_FALSE(Data().m_bModified);
}

// The empty prefix keeps the suite's name bare, so a single row runs as
// FormatCommand.ChangesTheChartOnlyOnOKAfterAChange/Legend.
INSTANTIATE_TEST_SUITE_P(, FormatCommand, testing::ValuesIn(kOpeners), [](const auto& row) { return row.param.name; });

using FormatCommands = FormatCommand;

// The alias gives these tests a suite that runs once and not per row. They have no parameter, so
// they must not call GetParam.
TEST_F(FormatCommands, UnitCommandRewritesTheUnitTitle)
{
    ShowChart(kColumn);
    // A null factor leaves the edit untouched. The result is a copy of the title as it stands
    // after the dialog has closed.
    const auto open = [&](const wchar_t* factor, int button) {
        Open(CENTRE_OF(m_axisY.unitTitle), 0, ID_FORMAT_UNIT, [&](DialogDriver& d) {
            if (factor)
                d.Type(IDC_UNIT, factor);
            d.Click(button);
        });
        return std::wstring(Data().m_axisY.unitTitle.szText);
    };

    const std::wstring automatic = Data().m_axisY.unitTitle.szText;
    EXPECT_EQ(open(L"2500", IDCANCEL), automatic);
    EXPECT_EQ(open(nullptr, IDOK), automatic);
    EXPECT_FALSE(Data().m_bModified);
    // 2500 lies between 1000 and 10000, and the unit is the power of ten at or below it.
    EXPECT_EQ(open(L"2500", IDOK), L"Unit 1000");
    EXPECT_TRUE(Data().m_bModified);
}

// Colours the series first and leaves the point's own fill automatic, so any green in the point's
// dialog must come from the series.
TEST_F(FormatCommands, PointDialogShowsTheColourOfItsSeriesForAnAutomaticFill)
{
    ShowChart(kColumn);
    Open(ThirdPoint, 0, ID_FORMAT_SERIES, [](DialogDriver& d) {
        PickFill(d, kGreen);
        d.Click(IDOK);
    });
    // The column follows its series, so an automatic fill looks green, in the chart and in the sample alike.
    Open(ThirdPoint, 2, ID_FORMAT_POINT, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_FILL_AUTOMATIC));
        EXPECT_GT(Canvas::Photograph(d.Find(IDC_AREA_PREVIEW_GROUP)).Count(kGreen.color), 1000);
        d.Click(IDCANCEL);
    });
}

TEST_F(FormatCommands, PlotAreaSampleShowsTheAutomaticFillOfThePlot)
{
    ShowChart(kColumn);
    Open(Plot, 0, ID_FORMAT_PLOTAREA, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(IDC_FILL_AUTOMATIC));
        const Canvas sample = Canvas::Photograph(d.Find(IDC_AREA_PREVIEW_GROUP));
        // The centre pixel stays clear of the sample's border.
        EXPECT_EQ(sample.Pixel(sample.Bounds().CenterPoint()), GetSysColor(COLOR_BTNFACE));
        d.Click(IDCANCEL);
    });
}

// The minimum is typed into the category axis's dialog and read back from the value axis's, so
// both must work on the same limits.
TEST_F(FormatCommands, EitherAxisFixesTheLimitsOfTheValueAxis)
{
    ShowChart(kColumn);
    Open(CategoryAxis, 0, ID_FORMAT_AXIS, [](DialogDriver& d) {
        d.Click(IDC_FIXED_MINIMUM);
        d.Type(IDC_MINIMUM, L"-5");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Data().m_bModified);
    Open(ValueAxis, 0, ID_FORMAT_AXIS, [](DialogDriver& d) { EXPECT_EQ(d.Text(IDC_MINIMUM), L"-5.000000"); });
}
} // namespace
