#include "elements/titles/CChartTitle.h"

#include "core/chart/CChart.h"
#include "elements/titles/CInPlaceEdit.h"
#include "elements/titles/TitleLayout.h"
#include "resources/ResourceIds.h"

CChartTitle::CChartTitle(CChart& chart) : CChartTitle(chart, IDS_FORMAT_CHART_TITLE, kLargeHandle)
{
    CChartTitle::PlaceDefault();
    SyncTracker();
}

CChartTitle::CChartTitle(CChart& chart, UINT nameId, int handleSize)
    : m_chart(chart), m_nNameId(nameId), m_tracker(chart, handleSize)
{
    // The tracker is consulted and drawn only while the title is selected.
    m_tracker.ShowHandles(true);
}

CChartTitle::~CChartTitle()
{
    EndEdit();
}

tagTITLEPROPERTY* CChartTitle::FindRecord() const
{
    return m_chart.m_pData ? &m_chart.m_pData->m_title : nullptr;
}

bool CChartTitle::IsShown() const
{
    const tagTITLEPROPERTY* record = FindRecord();
    return record && record->bShow;
}

TitleState CChartTitle::GetState() const
{
    if (m_pEditor)
        return TITLE_STATE_EDITING;
    return m_bSelected ? TITLE_STATE_SELECTED : TITLE_STATE_NONE;
}

CSize CChartTitle::TextExtent(const tagTITLEPROPERTY& record) const
{
    return m_chart.MeasureText(record.lf, record.szText);
}

void CChartTitle::PlaceDefault()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record || !record->rect.IsRectEmpty())
        return;

    const CRect& chart = m_chart.Data().m_rcChart;
    const int margin = m_chart.GetMargin();
    const CSize text = TextExtent(*record);
    record->rect = IsVertical(record->lf) ? VerticalTitleRect(text, chart.left + margin, chart.CenterPoint().y)
                                          : HorizontalTitleRect(text, chart.CenterPoint().x, chart.top + margin);
    SyncTracker();
}

CRect CChartTitle::GetRect() const
{
    const tagTITLEPROPERTY* record = FindRecord();
    return record ? record->rect + m_chart.m_ptOrigin : CRect();
}

void CChartTitle::SyncTracker()
{
    m_tracker.m_rect = GetRect();
}

CSize CChartTitle::RemeasureFromTracker(tagTITLEPROPERTY& record)
{
    const CSize text = TextExtent(record);
    const CSize size = IsVertical(record.lf) ? CSize(text.cy, text.cx) : text;
    record.rect = Refit(record, m_tracker.m_rect - m_chart.m_ptOrigin, size);
    m_tracker.m_rect = record.rect + m_chart.m_ptOrigin;
    return text;
}

CRect CChartTitle::Refit(const tagTITLEPROPERTY& record, const CRect& old, CSize size) const
{
    // The record keeps no mark of a move: a title that stands centred over the chart has not been moved, as far as
    // anyone can see, and stays centred. Scaled with the chart, it may have come a pixel off the centre.
    constexpr int kCentreSlack = 3; // in the sums of two edges
    const CRect& chart = m_chart.Data().m_rcChart;
    const bool vertical = IsVertical(record.lf);
    const auto centred = [](LONG low, LONG high, LONG boundLow, LONG boundHigh) {
        return std::abs((low + high) - (boundLow + boundHigh)) <= kCentreSlack;
    };

    // Nor has one that fills its room across: a text too long for the room was cut to it where it stood centred.
    const CRect room = LayoutRoom(record);
    const bool filled = !room.IsRectEmpty() && (vertical ? old.top <= room.top && old.bottom >= room.bottom
                                                         : old.left <= room.left && old.right >= room.right);

    CRect box(old.TopLeft(), size);
    if (vertical && (filled || centred(old.top, old.bottom, chart.top, chart.bottom)))
        box.MoveToXY(box.left, chart.CenterPoint().y - size.cy / 2);
    else if (!vertical && (filled || centred(old.left, old.right, chart.left, chart.right)))
        box.MoveToXY(chart.CenterPoint().x - size.cx / 2, box.top);
    return KeepInside(box, vertical);
}

CRect CChartTitle::KeepInside(CRect box, bool vertical) const
{
    // A text larger than the chart shows its start, where it begins to be read.
    const CRect bounds = m_chart.ElementBounds();
    if (box.Width() > bounds.Width())
        box.MoveToXY(bounds.left, box.top);
    if (box.Height() > bounds.Height())
        box.MoveToXY(box.left, vertical ? bounds.bottom - box.Height() : bounds.top);
    m_chart.ClampElementRect(&box);
    return box;
}

void CChartTitle::FitToText()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (record && record->Shows() && !m_pEditor)
        RemeasureFromTracker(*record);
}

CRect CChartTitle::LayoutRoom(const tagTITLEPROPERTY& /*record*/) const
{
    return m_chart.TitleRoom(TitlePlace::AbovePlot);
}

LOGFONTW CChartTitle::FitIntoRoom(const tagTITLEPROPERTY& record, CRect& box, CSize& text) const
{
    LOGFONTW font = record.lf;
    const CRect room = LayoutRoom(record);
    if (room.IsRectEmpty() || (box.Width() <= room.Width() && box.Height() <= room.Height()))
        return font;

    const bool vertical = IsVertical(font);
    const auto onChart = [vertical](CSize extent) { return vertical ? CSize(extent.cy, extent.cx) : extent; };
    const auto across = [vertical](CSize size) { return vertical ? size.cx : size.cy; };
    const LONG roomAcross = across(room.Size());
    // Glyphs do not scale evenly, so each smaller height is measured until the text fits across the room.
    const int height = std::abs(font.lfHeight);
    int smaller = height;
    while (across(onChart(text)) > roomAcross && smaller > 1)
    {
        const int scaled =
            static_cast<int>(std::int64_t{smaller} * roomAcross / std::max<LONG>(across(onChart(text)), 1));
        smaller = std::clamp(scaled, 1, smaller - 1);
        font.lfHeight = font.lfHeight < 0 ? -smaller : smaller;
        font.lfWidth = static_cast<LONG>(std::int64_t{record.lf.lfWidth} * smaller / std::max(height, 1));
        text = m_chart.MeasureText(font, record.szText);
    }

    // Centred where its box stood, moved into the room; a text longer than the room shows its start.
    const CSize size = onChart(text);
    CRect fitted(box.CenterPoint() - CSize(size.cx / 2, size.cy / 2), size);
    const auto into = [](LONG& low, LONG& high, LONG lowBound, LONG highBound) { // moved in, or cut at its end
        const LONG length = high - low;
        low = std::clamp(low, lowBound, std::max(lowBound, highBound - length));
        high = std::min(low + length, highBound);
    };
    // A box cut to the room begins at its start edge, and a turned text begins at the box's foot.
    into(fitted.left, fitted.right, room.left, room.right);
    into(fitted.top, fitted.bottom, room.top, room.bottom);
    box = fitted;
    return font;
}

void CChartTitle::Draw()
{
    tagTITLEPROPERTY* record = FindRecord();
    if (!record || !record->Shows() || m_pEditor)
        return;

    CSize text = RemeasureFromTracker(*record);
    CRect fitted = m_tracker.m_rect - m_chart.m_ptOrigin;
    const LOGFONTW font = FitIntoRoom(*record, fitted, text);
    record->rect = fitted;
    m_tracker.m_rect = fitted + m_chart.m_ptOrigin;

    CChartDC& dc = m_chart.m_dc;
    const CRect& box = m_tracker.m_rect;
    dc.DrawBox(box, record->pattern);
    dc.UseFont(font, record->crColor);
    // Only a text larger than the chart has been cut to fit.
    const bool cut = box.Size() != (IsVertical(record->lf) ? CSize(text.cy, text.cx) : text);
    const auto draw = [&](CPoint origin) {
        if (cut)
            dc.TextInside(origin, record->szText, box);
        else
            dc.Text(origin, record->szText);
    };
    if (record->lf.lfEscapement == 0)
        draw(box.TopLeft());
    else if (IsVertical(record->lf))
        draw(CPoint(box.left, box.bottom));

    if (m_bSelected)
        m_tracker.Draw(&dc);
    DrawLeaderLine(dc);
}
