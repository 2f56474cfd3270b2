#include "elements/axes/CChartYAxis.h"

#include "core/chart/CChart.h"
#include "core/model/Numeric.h"
#include "core/model/Rectangles.h"
#include "elements/frame/CChartFrame.h"
#include "elements/frame/CChartOutFrame.h"
#include "elements/paint/FormatNumber.h"
#include "elements/titles/CChartUnitTitle.h"

namespace
{

/// Values beyond this are shown in units, under a title that names the unit.
constexpr double kUnitThreshold = 1569325056;
constexpr double kLargestPlainLabel = 1e10;
/// A label this close to zero, in steps, stands for zero.
constexpr double kZeroShareOfStep = 1e-9;

// The room that a division needs, in label heights up the chart and in label widths across it.
constexpr double kUprightLabelPitch = 1.5;
constexpr double kLyingLabelPitch = 2.5;
constexpr int kDivisionsWithoutLabels = 2;

constexpr int kLabelPadding = 5;
/// The gap between upright labels and their axis, of the chart's width.
constexpr double kLabelGapRatio = 0.02;

} // namespace

CChartYAxis::CChartYAxis(CChartFrame& frame) : CChartAxis(frame, AxisKind::Value)
{
    CChartYAxis::Recalc();
    UpdateUnitTitle();
    m_pTitle = std::make_unique<CChartAxisTitle>(*this);
    m_bMade = true;
}

CRect CChartYAxis::GetAxisRect() const
{
    const CRect& plot = Data().m_rcPlot;
    const CRect& layout = Data().m_rcLayout;
    if (IsUpright())
        return {layout.left, plot.top, plot.left, plot.bottom};
    return {plot.left, plot.bottom, plot.right, layout.bottom};
}

void CChartYAxis::Recalc()
{
    tagAXISPROPERTY& axis = GetAxisProperty();
    if (!Data().m_bValueAxis && IsDrawableScale(axis))
        return;

    const AxisRange range = FixEnds(CalcDataRange(), Data());
    m_fixed = range.fixed;
    axis.dMin = range.values.min;
    axis.dMax = range.values.max;
    if (KeepsLoadedScale())
        return;

    UpdateUnitTitle();
    const int labelWidth = MeasureLabelWidth(range.values);
    MakeRoomForLabels(labelWidth);
    CalcAutoStep(labelWidth);
    // The range's ends judge most labels well, but not a long plain number such as 3150000000, whose leading
    // digits would be cut off by the label's box, as wide as the room left of the plot: the plot then moves right
    // until the widest label fits. A label's first pixel is blank, so one pixel too wide loses nothing.
    const int room = labelWidth + 2 * Chart().GetMargin() + 1;
    if (const int drawnWidth = IsUpright() ? MeasureDrawnLabels() : 0; drawnWidth > room)
        MakeRoomForLabels(drawnWidth);
    Frame().PlotArea().UpdateTrackerRect();
}

ValueRange CChartYAxis::CalcDataRange() const
{
    const CChartFrame& frame = Frame();
    if (frame.m_bPercent)
        return PercentRange(Data(), frame.m_bColumnType);
    return frame.m_bStacked ? StackedRange(Data(), frame.m_bColumnType) : PlainRange(Data());
}

/// A saved chart first shows as it was saved.
bool CChartYAxis::KeepsLoadedScale() const
{
    return Data().m_bLoaded && !Chart().IsDrawn() && !Chart().IsPreview() && IsDrawableScale(GetAxisProperty());
}

bool CChartYAxis::NeedsUnitTitle() const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    return !Frame().m_bPercent && (axis.dMax > kUnitThreshold || std::abs(axis.dMin) > kUnitThreshold);
}

void CChartYAxis::UpdateUnitTitle()
{
    if (NeedsUnitTitle())
    {
        if (m_pUnitTitle)
            return;
        // A user who cleared the unit keeps it cleared until the values no longer need one, also in an axis that is
        // made anew for a loaded chart or another type.
        if (m_bMade)
            GetAxisProperty().unitTitle.bShow = TRUE;
        m_pUnitTitle = std::make_unique<CChartUnitTitle>(*this);
    }
    else if (m_pUnitTitle)
    {
        Chart().Retire(std::move(m_pUnitTitle));
    }
}

double CChartYAxis::Divisor() const
{
    return m_pUnitTitle ? m_pUnitTitle->GetDivisor() : 1.0;
}

/// Judges the widest label by the ends of the range, with a digit to spare.
int CChartYAxis::MeasureLabelWidth(ValueRange range) const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    const auto width = [&](const CString& text) { return Chart().MeasureText(axis.lf, text).cx; };
    const auto endWidth = [&](double value) { return width(FormatText(L"%G0", value)); };

    if (Frame().m_bPercent)
        return std::max(endWidth(range.max), range.min < 0 ? width(FormatText(L"%5.1f%%", range.min * 100)) : 0);
    const double divisor = IsUpright() ? Divisor() : 1.0;
    return std::max(endWidth(RoundToDigits(range.max / divisor, 1)), endWidth(RoundToDigits(range.min / divisor, 1)));
}

int CChartYAxis::RoomLeftOfPlot() const
{
    // Long category names take at most half of a bar chart's layout area, which is itself about half of the chart.
    const int labels = IsUpright() ? MeasureLabelWidth(FixEnds(CalcDataRange(), Data()).values)
                                   : std::min(MeasureCategoryWidth(), Data().m_rcChart.Width() / 4);
    return 2 * Chart().GetMargin() + labels;
}

int CChartYAxis::MeasureDrawnLabels() const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    int widest = 0;
    for (const CString& text : LabelTexts())
        widest = std::max<int>(widest, Chart().MeasureText(axis.lf, text).cx);
    return widest;
}

int CChartYAxis::MeasureCategoryWidth() const
{
    return Chart().MeasureLargestText(Data().m_axisX.lf, Data().m_arrCategories).cx;
}

void CChartYAxis::MakeRoomForLabels(int labelWidth)
{
    CChartData& data = Data();
    const int margin = Chart().GetMargin();
    const bool categoriesInsidePlot = IsUpright() && data.m_axisY.dMin < 0;
    // Category names take at most half of a bar chart's width: a longer one is shortened, while its bars still show.
    const int categoryWidth = IsUpright() ? 0 : std::min(MeasureCategoryWidth(), data.m_rcLayout.Width() / 2);
    const int left = data.m_rcLayout.left + 2 * margin + (IsUpright() ? labelWidth : categoryWidth);
    const int bottom = data.m_rcLayout.bottom - FontHeight(data.m_axisY.lf) - (categoriesInsidePlot ? 0 : margin);
    // However wide or high the labels, the plot keeps its least size: labels that do not fit their room are cut.
    CRect& plot = data.m_rcPlot;
    const CSize least = Chart().LeastPlotSize();
    plot.left = std::max<LONG>(std::min<LONG>(left, plot.right - least.cx), data.m_rcLayout.left);
    plot.bottom = std::min<LONG>(std::max<LONG>(bottom, plot.top + least.cy), data.m_rcLayout.bottom);
    plot = Uncrossed(plot);
}

void CChartYAxis::CalcAutoStep(int labelWidth)
{
    tagAXISPROPERTY& axis = GetAxisProperty();
    const int length = IsUpright() ? Data().m_rcPlot.Height() : Data().m_rcPlot.Width();

    int wanted = kDivisionsWithoutLabels;
    if (IsUpright())
        wanted = Truncate(length / (std::max(FontHeight(axis.lf), 1) * kUprightLabelPitch));
    else if (labelWidth != 0)
        wanted = Truncate(length / (labelWidth * kLyingLabelPitch) + 1);

    const AxisScale scale = ChooseScale({axis.dMin, axis.dMax}, DampDivisions(wanted, axis.nDivisions), length,
                                        Frame().m_bPercent, m_fixed);
    axis.dStep = scale.step;
    axis.nDivisions = scale.divisions;
    axis.dPixelsPerUnit = scale.pixelsPerUnit;
}

ValueDivisions CChartYAxis::Divide(int length) const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    return DivideValueAxis({axis.dMin, axis.dMax}, axis.dStep, axis.nDivisions, m_fixed, length);
}

Ruler CChartYAxis::DivisionsOf(const CRect& area) const
{
    const ValueDivisions divisions = Divide(IsUpright() ? area.Height() : area.Width());
    return {area, IsUpright(), static_cast<double>(divisions.slot), divisions.marks};
}

void CChartYAxis::DrawLabels(CChartDC& dc, const CRect& strip)
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    const Ruler ruler = DivisionsOf(strip);
    const CRect firstBox = FirstLabelBox(strip);

    // Lying labels get a box that fits the first one, and are not cut where they are longer.
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    if (IsUpright())
        format = (axis.lf.lfItalic == TRUE ? DT_CENTER : DT_RIGHT) | DT_VCENTER;

    const std::vector<CString>& texts = LabelTexts();
    for (int label = 0; label < std::ssize(texts); ++label)
        dc.TextInCell(texts[label], firstBox + CPoint(ruler.Advance(label)), format);
    // Drawn last in a draw, so that they take no memory between draws.
    m_pLabelTexts.reset();
}

CRect CChartYAxis::FirstLabelBox(const CRect& strip) const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    if (IsUpright())
    {
        const int reach = Chart().MeasureText(axis.lf, L"123").cy / 2 + kLabelPadding;
        const int gap = Truncate(Data().m_rcChart.Width() * kLabelGapRatio);
        return {strip.left - gap, strip.bottom - reach, strip.right - gap, strip.bottom + reach};
    }

    const double sample = LabelValue(0) < 0 ? LabelValue(0) : axis.dStep;
    const int reach = Chart().MeasureText(axis.lf, FormatText(L"%g", sample)).cx / 2 + kLabelPadding;
    return {strip.left - reach, strip.top + Chart().GetMargin(), strip.left + reach, strip.bottom};
}

/// Counted from the foot, or from zero where that lies on a label, so that it reads exactly 0.
double CChartYAxis::LabelValue(int label) const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    if (m_fixed.min)
    {
        // Whole steps up from a fixed foot meet zero only to within the rounding of their sum: there it reads 0.
        const double value = axis.dMin + label * axis.dStep;
        return std::abs(value) < std::abs(axis.dStep) * kZeroShareOfStep ? 0.0 : value;
    }
    return (label - DivisionsBelowZero(axis.dMin, axis.dStep)) * axis.dStep;
}

/// Neighbouring labels show the step between them.
CString CChartYAxis::LabelText(double value) const
{
    if (Frame().m_bPercent)
        return FormatText(L"%g%%", value * 100);
    const double divisor = Divisor();
    return FormatLabelValue(value / divisor, kLargestPlainLabel, GetAxisProperty().dStep / divisor);
}

bool CChartYAxis::LabelTextsOfScale::IsFor(const LabelTextsOfScale& scale) const
{
    return min == scale.min && step == scale.step && divisor == scale.divisor && divisions == scale.divisions &&
           fixedMin == scale.fixedMin && percent == scale.percent;
}

const std::vector<CString>& CChartYAxis::LabelTexts() const
{
    const tagAXISPROPERTY& axis = GetAxisProperty();
    LabelTextsOfScale scale{.min = axis.dMin,
                            .step = axis.dStep,
                            .divisor = Divisor(),
                            .divisions = axis.nDivisions,
                            .fixedMin = m_fixed.min,
                            .percent = Frame().m_bPercent,
                            .texts = {}};
    if (!m_pLabelTexts || !m_pLabelTexts->IsFor(scale))
    {
        scale.texts.reserve(std::max(axis.nDivisions + 1, 0));
        for (int label = 0; label <= axis.nDivisions; ++label)
            scale.texts.push_back(LabelText(LabelValue(label)));
        m_pLabelTexts = std::make_unique<LabelTextsOfScale>(std::move(scale));
    }
    return m_pLabelTexts->texts;
}
