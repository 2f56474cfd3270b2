// The data labels of a series.
#include "elements/series/CChartSeries.h"

#include "core/chart/CChart.h"
#include "elements/frame/CChartFrame.h"
#include "elements/titles/CChartDataTitle.h"

#include <array>
#include <optional>
#include <span>

void CChartSeries::DrawTitles()
{
    if (Record().nLabelKind == LABEL_NONE || m_points.empty())
    {
        DropDataTitles();
        return;
    }

    if (NeedsNewDataTitles())
        CreateDataTitles();
    UpdateDataTitles();
    // The labels of a series mostly share one font: its blank is measured again only where the font changes.
    std::optional<LOGFONTW> measured;
    int gap = 0;
    for (int index = 0; index < GetPointCount(); ++index)
    {
        if (!IsPlotted(index))
            continue;
        // Of two labels that would cover each other, or stand so close that their digits read as one number, the one
        // drawn first stays and the other is left out. A label that the user placed or picked stays where it is.
        CChartDataTitle& label = *m_labels[index];
        label.FitToText(); // as its draw would, so that a label left out saves the box that a drawn one would
        const tagTITLEPROPERTY& text = Record().points[index].label;
        const bool placed = Record().points[index].bLabelMoved || label.GetState() != TITLE_STATE_NONE;
        if (!measured || !SameFont(*measured, text.lf))
        {
            measured = text.lf;
            gap = Chart().MeasureText(text.lf, L" ").cx;
        }
        label.SetCrowdedOut(text.Shows() && !Frame().TakeDataLabelRoom(text.rect, gap, placed));
        if (!label.IsCrowdedOut())
            label.Draw();
    }
}

bool CChartSeries::NeedsNewDataTitles() const
{
    return m_labels.size() != m_points.size() || Chart().m_requests.dataReplaced || Data().m_bLoaded;
}

void CChartSeries::CreateDataTitles()
{
    DropDataTitles();
    m_labels.reserve(m_points.size());
    for (int index = 0; index < GetPointCount(); ++index)
    {
        m_labels.push_back(std::make_unique<CChartDataTitle>(*this, index));
        tagPOINTPROPERTY& record = Record().points[index];
        record.label.bShow = record.nLabelKind != LABEL_NONE;
    }
}

void CChartSeries::UpdateDataTitles()
{
    const std::vector<double> shares = GetShares();
    for (int index = 0; index < GetPointCount(); ++index)
        m_labels[index]->Update(m_points[index], GetCellValue(index), shares[index]);
}

void CChartSeries::DropDataTitles()
{
    if (m_labels.empty())
        return;

    for (const auto& label : m_labels)
        label->EndEdit();
    m_nHitLabel = kNone;
    Chart().Retire(std::make_shared<DataTitles>(std::exchange(m_labels, {})));
}

CRect CChartSeries::PlaceDataLabel(int /*index*/, const CRect& box) const
{
    return box + CPoint(kLabelGap, 0);
}

CRect CChartSeries::ClearOfCategoryLabels(int index, const CRect& box, int gap) const
{
    const CRect& plot = Data().m_rcPlot;
    const std::optional<CRect> bar = BarOf(index);
    // On the stack: a chart may have thousands of labels, and each is placed at every draw.
    const std::array<CRect, 2> pieceThenPlot{bar.value_or(CRect()) & plot, plot};
    const std::span<const CRect> rooms =
        bar && Frame().m_bStacked ? std::span(pieceThenPlot) : std::span(pieceThenPlot).subspan(1);
    return ::ClearOfCategoryLabels(box, Frame().GetCategoryLabels(), rooms, bar.value_or(CRect()), gap);
}

CRect CChartSeries::IntoPlot(const CRect& box) const
{
    const CRect& plot = Data().m_rcPlot;
    const auto into = [](LONG low, LONG high, LONG lowBound, LONG highBound) -> LONG {
        if (high - low > highBound - lowBound)
            return 0;
        return low < lowBound ? lowBound - low : std::min<LONG>(highBound - high, 0);
    };
    return box +
           CPoint(into(box.left, box.right, plot.left, plot.right), into(box.top, box.bottom, plot.top, plot.bottom));
}

bool CChartSeries::NeedsLeaderLine(int index, const CRect& box, CPoint /*nearestHandle*/) const
{
    return HasPoint(index) && !box.PtInRect(m_points[index]);
}

bool CChartSeries::HitTestTitles(CPoint point, bool testOnly)
{
    const int label = HitTestDataTitles(point);
    if (!testOnly)
    {
        m_nHitLabel = label;
        if (label != kNone)
            Chart().m_nHit = CHART_HIT_PLOTTEXT;
    }
    return label != kNone;
}

int CChartSeries::HitTestDataTitles(CPoint point) const
{
    for (const auto& label : m_labels)
    {
        if (IsPlotted(label->PointIndex()) && label->Contains(point))
            return label->PointIndex();
    }
    return kNone;
}

bool CChartSeries::ShowsDataLabel(int index) const
{
    if (index < 0 || index >= std::ssize(m_labels) || !IsPlotted(index))
        return false;
    const tagTITLEPROPERTY& label = Record().points[index].label;
    return label.Shows() && !m_labels[index]->IsCrowdedOut();
}

CChartDataTitle* CChartSeries::HitLabel() const
{
    return m_nHitLabel == kNone ? nullptr : m_labels[m_nHitLabel].get();
}

void CChartSeries::DeselectTitles()
{
    m_nHitLabel = kNone;
    for (const auto& label : m_labels)
        label->Deselect();
}
