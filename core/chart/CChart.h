#pragma once

#include "classlib/window/CWnd.h"
#include "core/model/CChartData.h"
#include "core/model/CChartDataOwner.h"
#include "elements/paint/CChartDC.h"
#include "elements/paint/CTextMeter.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CChartFrame;
class CChartLegend;
class CChartSheet;
class CChartTitle;
class CLimitRectTracker;
class CModalSheet;
class CPropSheetGroup;
class CSheetChart;
class CSheetSnapshot;

/// What the last press on a chart fell on.
enum ChartHit
{
    CHART_HIT_NONE = -1,
    CHART_HIT_CHARTAREA = 0,
    CHART_HIT_PLOT = 1,
    CHART_HIT_PLOTTEXT = 2, ///< An axis title, the unit title or a data label.
    CHART_HIT_TITLE = 4,
    CHART_HIT_LEGEND = 5,
};

/// The sides of the plot at which the layout keeps room for a title.
enum class TitlePlace
{
    AbovePlot,
    LeftOfPlot,
    BelowPlot,
};

/// How a command ended. A chart never destroys itself; it asks its sheet to, once its own calls have returned.
enum class CommandResult
{
    Ignored,
    Handled,
    DeleteChart,
};

/// How far a chart has come since its elements were made. It decides whether a draw lays the chart out afresh, and
/// whether the chart takes input.
enum class ChartStage
{
    New,      ///< Not drawn since its elements were made, nor given a stored look: its first draw lays it out afresh.
    Restored, ///< Its geometry comes from a record or a copy, and it has not been drawn since: the draw keeps it.
    Drawn,    ///< Its elements stand where its last draw put them.
};

/// How a chart lays itself out and shows its selection. A chart has one mode: a page's preview is never in the
/// host's preview mode, and a chart on the sheet never keeps a page's layout.
enum class ChartMode
{
    Live,        ///< On the sheet: handles, and a layout that follows the chart's size.
    HostPreview, ///< The host's preview mode: no handles, no automatic layout, and the stored place as it is.
    KeptLayout,  ///< A page's preview of a chart that has a look to keep: the frame keeps its reference size.
};

/// What the next draw of a chart takes up, besides the chart as it stands. Any of them may be pending together; the
/// sheet clears `reload` once all its charts have read their cells, the draw clears `dataReplaced`.
struct DrawRequests
{
    bool reload = false;       ///< Read the cells again.
    bool dataReplaced = false; ///< A modeless sheet has replaced the data: lay out its slices and labels afresh.
};

/// What the host has said of a chart's place.
struct HostPlacement
{
    bool awaited = false;   ///< Set since the last draw.
    bool maximized = false; ///< Kept for the host, which asks for it back.
};

/// The size of a new chart.
inline constexpr SIZE kDefaultChartSize{450, 300};

/// The smallest size that a chart takes, from its host or from the user.
inline constexpr SIZE kSmallestChartSize{36, 24};

inline bool IsLargeEnough(SIZE size)
{
    return size.cx >= kSmallestChartSize.cx && size.cy >= kSmallestChartSize.cy;
}

/// One chart floating over a sheet: its data, the elements that show the data, and its place in the host's window.
/// Element geometry is chart-relative; trackers, painting and mouse input are in window coordinates.
class CChart : public CChartDataOwner
{
public:
    /// A preview chart, which its page binds.
    CChart();
    CChart(CSheetChart* pOwner, CWnd* pWnd, CWnd* pHost);
    virtual ~CChart();
    CChart(const CChart&) = delete;
    CChart& operator=(const CChart&) = delete;

    // Binding and data (CChart.cpp)

    void SetHost(CWnd* pWnd, CWnd* pHost);
    /// Takes over a data object and links it to this chart, destroying the one that it had.
    void AdoptData(std::unique_ptr<CChartData> data);
    /// Takes over the host's data handle, which may be null. The previous one is left to the host.
    void SetDataHandle(CChartData* pData);
    /// Copies source into the chart's own data. The chart keeps its size and place.
    void ReplaceData(const CChartData* source);
    /// Raises the invalid-argument exception when the chart has no data.
    CChartData& Data() const;

    /// True when the data took the array over.
    bool AddSeriesValues(CArray<double, double>* values, int nSeries);
    /// Takes a series out of the data, the legend and the plot. Its element may be the caller.
    void RemoveSeries(int nSeries);
    /// False, and the type kept, for a word that is none of the chart types.
    bool SetChartType(DWORD type);
    DWORD GetChartType() const;
    bool IsPie() const;
    bool IsHorizontalBar() const;
    void SetChartFont(const LOGFONTW* font);
    void SetFontColor(COLORREF color);

    CHostCells Cells() const override;
    /// Whether the chart has built its legend element yet.
    bool HasLegend() const;
    /// After data of the chart had its series read anew from the cells: a legend that the chart shows sizes and
    /// places itself again.
    void FreeLegendOf(CChartData& data) const;

    /// Gives a chart with data the legend of its type, unless it has one.
    void CreateLegend();
    void CreateFrame(DWORD type);
    /// Closes the in-place editor, if one is open, keeping its text.
    void EndTitleEdit();
    /// Destroys an element; while the chart handles input, not before that has ended. Drags, menus and dialogs let
    /// paints through, and a paint must not free the element that is running them.
    void Retire(std::shared_ptr<void> element);

    // Geometry (CChartLayout.cpp)

    void InitRect(int left, int top, int right, int bottom);
    void SetDefaultRect(int left, int top, int right, int bottom);
    void InitTracker();
    void CreateTracker(int left, int top, int right, int bottom);
    /// Gives the chart the place and size of its tracker.
    void ApplyTrackerRect();
    /// Gives the chart, drawn or not, the place that the host has set since the last draw, as that draw would.
    void TakeHostPlace();
    /// Whether the host has set a place since the last draw that differs from the one that the data holds.
    bool AwaitsHostPlace() const;
    /// Puts the chart and its trackers where loaded or copied data says.
    void ApplyStoredRects();
    void Layout();
    /// The gap between elements: 3 % of the chart's height.
    int GetMargin();
    /// Moves a chart-relative rectangle into the chart, or cuts it where it is too large.
    void ClampElementRect(CRect* rect) const;
    /// The plot keeps a quarter of the chart's width and height, however large its texts.
    CSize LeastPlotSize() const;
    /// Where elements may lie: the chart less 1 % of its width on every side.
    CRect ElementBounds() const;
    /// The widest that the legend may grow: a third of the chart, and no more than leaves the plot half of the chart's
    /// width, unless that would leave the legend less than a sixth.
    int LegendRoom();
    /// Where the layout leaves room for a title: above the plot for the chart's title, left of it or below it for an
    /// axis title. A title too large for its room is drawn within it rather than over the plot or another title.
    /// Chart-relative; empty in previews and while the user lays the chart out, where no room is kept.
    CRect TitleRoom(TitlePlace place);
    /// The chart's rectangle in its window; empty without data.
    CRect WindowRect() const;

    // Drawing (CChartDrawing.cpp)

    /// Draws into m_pDC.
    void Draw();
    void RefreshChart();
    /// Has the chart's rectangle painted again.
    void Invalidate(bool erase = false) const;
    /// Has the whole of the chart's window painted again.
    void InvalidateWindow() const;
    /// True during the first draw of a chart that is new, or new to its type, and so has no look of its own to keep.
    bool IsFreshDraw() const;
    /// False in preview mode, and while the chart is deselected, whatever its elements remember of their selection.
    bool ShowsHandles() const { return !IsPreview() && m_nHit != CHART_HIT_NONE; }
    bool IsDrawn() const { return m_stage == ChartStage::Drawn; }
    /// Says that the elements no longer stand where the last draw put them, so the chart waits for the next draw
    /// before it takes input again.
    void ForgetDrawnLayout();
    bool IsPreview() const { return m_mode == ChartMode::HostPreview; }
    bool KeepsLayout() const { return m_mode == ChartMode::KeptLayout; }
    CSize MeasureText(const LOGFONTW& font, std::wstring_view text);
    /// How many of the text's first characters fit a width.
    int CountFittingCharacters(const LOGFONTW& font, std::wstring_view text, int width);
    /// The widest and the tallest extent among the texts, such as the category labels.
    CSize MeasureLargestText(const LOGFONTW& font, const CStringArray& texts);

    // Mouse and commands (CChartInput.cpp); all of them wait for the first draw

    /// Sets m_nHit from a chart-relative point.
    void HitTest(CPoint point);
    bool IsTitleOrLegendHit() const;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    /// Drags run their own loops, so a chart has no use for plain moves.
    void OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
    /// A chart keeps no message from its host.
    BOOL PreTranslateMessage(MSG* /*pMsg*/) { return FALSE; }
    CommandResult OnCommand(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    /// A chart keeps its selection without the focus.
    void OnKillFocus() {}
    /// Shows the cursor that belongs to a tracker's hit code.
    static void SetTrackerCursor(int trackerHit);
    BOOL FormatChartArea();

    // Property sheets and the wizard (CChartSheets.cpp)

    BOOL ChartTypeDialog();
    BOOL SourceDataDialog();
    BOOL ChartOptionsDialog();
    BOOL RunWizard();
    /// Closes the chart's modeless sheet or wizard, if one is open, without applying it.
    void CloseSheet();
    /// Carries what the modeless sheet or wizard changed onto the chart, re-reads the cells, and closes the sheet.
    void ApplySheet();
    /// True while a drag, menu or dialog of the chart runs its message loop.
    bool IsHandlingInput() const { return m_nInputDepth > 0; }
    /// True for the first element that asks during a press. Elements overlap, and a second drag would begin with the
    /// button already up and stick to the mouse.
    bool ClaimDrag() { return std::exchange(m_bMayDrag, false); }
    /// True while the user drags the whole chart.
    bool IsTracking() const { return m_rectTrack.has_value(); }
    /// True while the in-place editor of a title is open, which holds the layout still.
    bool IsEditingTitle() const { return m_pEditedTitle != nullptr; }

    CWnd* m_pWnd = nullptr;          ///< The window that the chart is drawn in.
    CWnd* m_pHost = nullptr;         ///< Handed back to the host with every callback.
    CDC* m_pDC = nullptr;            ///< The host's context of the current paint.
    CSheetChart* m_pOwner = nullptr; ///< A preview has the sheet of the chart that it stands for.
    GetCellKindProc m_pfnGetCellKind = nullptr;
    CChartDC m_dc; ///< Attached only during a draw.
    CSize m_sizeBitmap;
    CPoint m_ptOrigin;                ///< The chart's top-left corner in its window.
    CPoint m_ptDCOrg;                 ///< How far the host has scrolled.
    CRect m_rectLimit;                ///< Where the user may drag the chart.
    std::optional<CRect> m_rectTrack; ///< Where the chart stood when its drag began; only while the user drags it.

    CChartData* m_pData = nullptr; ///< Changed only through AdoptData and SetDataHandle.
    std::unique_ptr<CLimitRectTracker> m_pTracker;
    std::unique_ptr<CChartFrame> m_pFrame;
    std::unique_ptr<CChartLegend> m_pLegend;
    std::unique_ptr<CChartTitle> m_pTitle;
    CChartTitle* m_pEditedTitle = nullptr;         ///< The title whose in-place editor is open.
    std::unique_ptr<CChartData> m_pWorkData;       ///< The copy that the open sheet or wizard edits.
    std::unique_ptr<CSheetSnapshot> m_pSheetStart; ///< What the open modeless sheet or wizard can change, as it was.
    std::unique_ptr<CChartSheet> m_pSourceSheet;
    std::unique_ptr<CPropSheetGroup> m_pWizard;

    int m_nHit = CHART_HIT_CHARTAREA;
    int m_nMargin = 10;
    ChartMode m_mode = ChartMode::Live;
    DrawRequests m_requests;
    HostPlacement m_hostPlace;
    bool m_bWizard = false; ///< The wizard runs, and nothing is drawn.

private:
    class InputScope;

    void DropElements();
    void PrepareData();
    void GetPaintBitmapSize();
    void CreateElements();
    void FollowTracker();
    void SyncElementTrackers();
    CRect LayoutArea(CSize plotInsets);
    void DrawBackground();
    void DrawTracker();
    bool TakesInput() const;
    bool IsTitleShown() const;
    bool IsLegendShown() const;
    void TrackChart(CPoint press);
    bool OfferToElements(WPARAM wParam, LPARAM lParam);
    BOOL RunCommand(UINT command);
    void SavePicture();
    bool BeginSheet();
    void BeginModelessSheet();
    /// The modeless sheet, or the wizard's current one; null when neither is open.
    CChartSheet* OpenSheet() const;
    std::unique_ptr<CChartData> RunModalSheet(CModalSheet& sheet);

    std::unique_ptr<CChartData> m_pOwnedData;
    CTextMeter m_meter;
    ChartStage m_stage = ChartStage::New;
    bool m_bMayDrag = false; ///< The current press lets the first element that asks begin a drag.
    int m_nInputDepth = 0;
    std::vector<std::shared_ptr<void>> m_retired;
};

/// False for null.
bool IsPieChart(const CChartData* pData);
