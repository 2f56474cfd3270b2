#include "bench/BarePainter.h"

#include "core/model/CChartData.h"

namespace
{

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kTick = 4;
constexpr int kMargin = 9;
constexpr int kLabelPadding = 5;
constexpr int kLegendOverhang = 3;
constexpr int kLegendTextGap = 4;

CSize Extent(HDC dc, const CString& text)
{
    CSize size;
    GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    return size;
}

HPEN GeometricPen(COLORREF color)
{
    const LOGBRUSH brush{BS_SOLID, color, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &brush, 0, nullptr);
}

void PaintBox(HDC dc, const CRect& rect, COLORREF color, int outlineOverhang = 0)
{
    SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    Rectangle(dc, rect.left, rect.top, rect.right + outlineOverhang, rect.bottom + outlineOverhang);
}

void PaintTitle(HDC dc, const tagTITLEPROPERTY& title)
{
    PaintBox(dc, title.rect, kWhite);
    TextOutW(dc, title.rect.left, title.lf.lfEscapement ? title.rect.bottom : title.rect.top, title.szText,
             lstrlenW(title.szText));
}

} // namespace

BarePainter::BarePainter(const CChartData& chart, HDC measuringDc) : m_chart(chart)
{
    const HGDIOBJ oldFont = SelectObject(measuringDc, CreateFontIndirectW(&chart.m_lfChart));
    AddAxes(measuringDc);
    AddColumns();
    AddLegend(measuringDc);
    DeleteObject(SelectObject(measuringDc, oldFont));
}

void BarePainter::AddAxes(HDC dc)
{
    const CRect& plot = m_chart.m_rcPlot;
    const CPoint corner(plot.left, plot.bottom);
    m_lines.emplace_back(corner, plot.BottomRight());
    m_lines.emplace_back(corner, plot.TopLeft());

    const int slot = plot.Width() / m_chart.m_axisX.nDivisions;
    const int labelMiddle = (plot.bottom + kMargin + m_chart.m_rcLayout.bottom) / 2;
    for (int category = 0; category < m_chart.m_axisX.nDivisions; ++category)
    {
        const int right = plot.left + (category + 1) * slot;
        const CString& label = m_chart.m_arrCategories[category];
        const CSize size = Extent(dc, label);
        m_lines.emplace_back(CPoint(right, plot.bottom), CPoint(right, plot.bottom - kTick));
        m_texts.push_back({{(2 * right - slot - size.cx) / 2, labelMiddle - size.cy / 2}, label});
    }

    // The gridlines cover the value axis' ticks.
    const int division = plot.Height() / m_chart.m_axisY.nDivisions;
    for (int step = 0; step <= m_chart.m_axisY.nDivisions; ++step)
    {
        const int y = plot.bottom - step * division;
        const CString label = FormatText(L"%g", step * m_chart.m_axisY.dStep);
        const CSize size = Extent(dc, label);
        if (step > 0)
            m_lines.emplace_back(CPoint(plot.left, y), CPoint(plot.right, y));
        m_texts.push_back({{plot.left - kMargin - size.cx, y - size.cy / 2 - kLabelPadding}, label});
    }
}

void BarePainter::AddColumns()
{
    const CRect& plot = m_chart.m_rcPlot;
    const int seriesCount = m_chart.m_arrSeries.GetSize();
    const int slot = plot.Width() / m_chart.m_axisX.nDivisions;
    const int half = slot / (seriesCount + 1) / 2;
    for (int series = 0; series < seriesCount; ++series)
    {
        for (int point = 0; point < m_chart.m_axisX.nDivisions; ++point)
        {
            const double height = m_chart.Values(series)[point] * m_chart.m_axisY.dPixelsPerUnit;
            const int top = static_cast<int>(plot.bottom - (point == 0 ? std::trunc(height) : height));
            const int left = plot.left + point * slot + (2 * series + 1) * half;
            m_boxes.push_back({{left, top, left + 2 * half, plot.bottom}, m_chart.m_arrSeries[series].pattern.crFill});
        }
    }
}

void BarePainter::AddLegend(HDC dc)
{
    const CRect& box = m_chart.m_rcLegend;
    m_boxes.push_back({box + CRect(0, 0, kLegendOverhang, 0), kWhite});

    const int count = m_chart.m_arrSeries.GetSize();
    for (int entry = 0; entry < count; ++entry)
    {
        const tagSERIESPROPERTY& series = m_chart.m_arrSeries[entry];
        const CSize text = Extent(dc, series.font.strText);
        const CPoint at(box.left + (box.Width() - text.cx - text.cy * 5 / 4) / 2,
                        box.top + entry * text.cy + (box.Height() - count * text.cy) * (entry + 1) / (count + 1));
        CRect symbol(at, CSize(text.cy, text.cy));
        symbol.DeflateRect(text.cy / 4, text.cy / 4);
        m_boxes.push_back({symbol, series.pattern.crFill});
        m_texts.push_back({at + CSize(2 * symbol.Width() + kLegendTextGap, 0), series.font.strText});
    }
}

void BarePainter::Paint(HDC dc) const
{
    const HPEN black = GeometricPen(kBlack);
    const HPEN shadow = GeometricPen(GetSysColor(COLOR_BTNSHADOW));
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(dc, black);
    const int oldMode = SetBkMode(dc, TRANSPARENT);

    PaintBox(dc, m_chart.m_rcChart, kWhite);
    SelectObject(dc, shadow);
    PaintBox(dc, m_chart.m_rcPlot, GetSysColor(COLOR_BTNFACE), 1);
    SelectObject(dc, black);
    for (const auto& [from, to] : m_lines)
    {
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    }
    for (const Box& box : m_boxes)
        PaintBox(dc, box.rect, box.color);

    const HGDIOBJ oldFont = SelectObject(dc, CreateFontIndirectW(&m_chart.m_lfChart));
    for (const Text& text : m_texts)
        TextOutW(dc, text.at.x, text.at.y, text.text, text.text.GetLength());
    DeleteObject(SelectObject(dc, CreateFontIndirectW(&m_chart.m_title.lf)));
    PaintTitle(dc, m_chart.m_title);
    PaintTitle(dc, m_chart.m_axisX.title);
    DeleteObject(SelectObject(dc, CreateFontIndirectW(&m_chart.m_axisY.title.lf)));
    PaintTitle(dc, m_chart.m_axisY.title);

    DeleteObject(SelectObject(dc, oldFont));
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(shadow);
    DeleteObject(black);
}
