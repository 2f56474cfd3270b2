/*
 * Works out the lines, boxes, series and texts of a chart once, then paints them from lists. The
 * constructor selects the chart's font into the measuring DC and runs the Add methods, which fill
 * m_lines, m_boxes, m_series and m_texts; Paint replays the lists in that order, so later items
 * cover earlier ones. Paint also reads rectangles, titles and fonts straight from m_chart, so the
 * chart must outlive the painter and keep the layout it had at construction.
 */
#include "bench/BarePainter.h"

#include "core/model/CChartData.h"
#include "core/model/Numeric.h"

#include <algorithm>
#include <array>

namespace
{

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// LineTo leaves out its end point, so a tick covers four pixels, the one on the axis included.
constexpr int kTick = 4;
constexpr int kMargin = 9;
constexpr int kLabelPadding = 5;
constexpr int kLegendOverhang = 3;
constexpr int kLegendTextGap = 4;
constexpr int kMarkerHalf = 4;
constexpr double kSquareRoom = 1.25; // of a legend entry's height, beside its text
constexpr double kLineRoom = 2.75;   // likewise
constexpr double kLineSample = 2.5;  // the part of that which the sample takes
/// Categories narrower than this are spread over the plot in fractions of a pixel.
constexpr int kNarrowestSlot = 2;

CSize Extent(HDC dc, const CString& text)
{
    CSize size;
    GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    return size;
}

/// The cheapest pen for a solid line of one pixel: it paints what the chart's geometric ones do.
HPEN Pen(COLORREF color)
{
    return CreatePen(PS_SOLID, 1, color);
}

// The opaque text call without characters fills rect with the background colour and needs no
// brush. Rectangle then adds the outline with the selected pen and relies on a null brush being
// selected, since a solid one would cover the fill. GDI leaves out the right and bottom edges, so
// an overhang of 1 puts the outline on rect.right and rect.bottom themselves.
void PaintBox(HDC dc, const CRect& rect, COLORREF color, int outlineOverhang = 0)
{
    SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    Rectangle(dc, rect.left, rect.top, rect.right + outlineOverhang, rect.bottom + outlineOverhang);
}

void PaintMarker(HDC dc, CPoint at, int type)
{
    const CRect box(at.x - kMarkerHalf, at.y - kMarkerHalf, at.x + kMarkerHalf, at.y + kMarkerHalf);
    switch (type)
    {
    case MARKER_TRIANGLE: {
        const std::array<POINT, 3> corners{{{box.right, box.bottom}, {at.x, box.top}, {box.left, box.bottom}}};
        Polygon(dc, corners.data(), corners.size());
        break;
    }
    case MARKER_DIAMOND: {
        const std::array<POINT, 4> corners{{{at.x, box.top}, {box.left, at.y}, {at.x, box.bottom}, {box.right, at.y}}};
        Polygon(dc, corners.data(), corners.size());
        break;
    }
    case MARKER_CIRCLE:
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    default:
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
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
    // Extent measures with whatever font the DC holds, so this one has to stay selected until the
    // last Add method returns.
    const HGDIOBJ oldFont = SelectObject(measuringDc, CreateFontIndirectW(&chart.m_lfChart));
    AddAxes(measuringDc);
    if (IsLineChart())
        AddLines();
    else
        AddColumns();
    AddLegend(measuringDc);
    DeleteObject(SelectObject(measuringDc, oldFont));
}

bool BarePainter::IsLineChart() const
{
    return (m_chart.m_dwType & CHART_TYPE_LINE) != 0;
}

/// In whole pixels while each category, or each column of it, has two.
double BarePainter::CategorySlot() const
{
    const int width = m_chart.m_rcPlot.Width();
    const int categories = m_chart.m_axisX.nDivisions;
    const int slot = width / categories;
    const int seriesCount = m_chart.m_arrSeries.GetSize();
    // The width of a column, computed as in AddColumns. A plot of 400 pixels with 12 categories
    // and 3 series has a slot of 33 and columns of 2 * (33 / 4 / 2) = 8, so 33 is returned. A line
    // chart of 300 categories has a slot of 1 and gets 400 / 300 = 1.33 instead. The category
    // count must not be zero.
    const int narrowest = IsLineChart() ? slot : 2 * (slot / (seriesCount + 1) / 2);
    return narrowest >= kNarrowestSlot ? slot : static_cast<double>(width) / categories;
}

void BarePainter::AddAxes(HDC dc)
{
    const CRect& plot = m_chart.m_rcPlot;
    const CPoint corner(plot.left, plot.bottom);
    m_lines.emplace_back(corner, plot.BottomRight());
    m_lines.emplace_back(corner, plot.TopLeft());

    // Ticks closer than a pixel fall on one another: each column of pixels gets one.
    const double slot = CategorySlot();
    // Whole slots can leave a remainder at the right, and the ticks go on through it: 400 pixels
    // over 150 categories give a slot of 2 and 200 ticks. Fractional slots fill the width, so one
    // tick a category is enough.
    const int ticks = slot == std::trunc(slot) ? plot.Width() / static_cast<int>(slot) : m_chart.m_axisX.nDivisions;
    // Starting at the left edge also drops ticks that would fall on the value axis. With a slot of
    // 0.4, ticks 1 and 2 land on pixel 0 and are left out; tick 3 lands on pixel 1.
    int last = plot.left;
    for (int tick = 1; tick <= ticks; ++tick)
    {
        const int x = plot.left + Truncate(tick * slot);
        if (x != last)
            m_lines.emplace_back(CPoint(x, plot.bottom), CPoint(x, plot.bottom - kTick));
        last = x;
    }
    AddCategoryLabels(dc);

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

/// Centred in their slots; where they are wider, every so many of them start at the middle of theirs, a blank apart.
void BarePainter::AddCategoryLabels(HDC dc)
{
    const CRect& plot = m_chart.m_rcPlot;
    const double slot = CategorySlot();
    const int labelMiddle = (plot.bottom + kMargin + m_chart.m_rcLayout.bottom) / 2;
    const int count = m_chart.m_axisX.nDivisions;
    int widest = 0;
    for (int category = 0; category < count; ++category)
        widest = std::max<int>(widest, Extent(dc, m_chart.m_arrCategories[category]).cx);
    // A label exactly as wide as its slot already counts as too wide: 33 / 33 + 1 = 2. The blank
    // then joins the width: 64 pixels and a blank of 4 in slots of 33 give 68 / 33 + 1 = 3, where
    // 64 alone would give 2.
    int skip = Truncate(widest / slot) + 1;
    if (skip > 1)
        skip = Truncate((widest + Extent(dc, L" ").cx) / slot) + 1;

    // A negative lfHeight asks for a character height and a positive one for a cell height, so the
    // sign is dropped.
    const int top = std::abs(m_chart.m_axisX.lf.lfHeight) / 2;
    for (int category = 0; category < count; category += skip)
    {
        const int left = plot.left + Truncate(category * slot);
        const int right = plot.left + Truncate((category + 1) * slot);
        const CString& label = m_chart.m_arrCategories[category];
        if (skip > 1)
        {
            m_texts.push_back({{(left + right) / 2, labelMiddle - top}, label});
            continue;
        }
        const CSize size = Extent(dc, label);
        m_texts.push_back({{(left + right - size.cx) / 2, labelMiddle - size.cy / 2}, label});
    }
}

void BarePainter::AddColumns()
{
    const CRect& plot = m_chart.m_rcPlot;
    const int seriesCount = m_chart.m_arrSeries.GetSize();
    const int slot = plot.Width() / m_chart.m_axisX.nDivisions;
    // One column's share of the slot stays free, half of it on each side. A slot of 33 with 3
    // series gives a half of 4 and columns starting at 4, 12 and 20; pixels lost to rounding stay
    // at the right.
    const int half = slot / (seriesCount + 1) / 2;
    for (int series = 0; series < seriesCount; ++series)
    {
        for (int point = 0; point < m_chart.m_axisX.nDivisions; ++point)
        {
            const double height = m_chart.Values(series)[point] * m_chart.m_axisY.dPixelsPerUnit;
            // The first point's height is truncated before the subtraction, the others' only with
            // the result. At a bottom of 200, a height of 10.6 gives 190 for the first point and
            // 189 for any later one. Main.cpp compares pixels, so this difference counts; AddLines
            // repeats it.
            const int top = static_cast<int>(plot.bottom - (point == 0 ? std::trunc(height) : height));
            const int left = plot.left + point * slot + (2 * series + 1) * half;
            m_boxes.push_back({{left, top, left + 2 * half, plot.bottom}, m_chart.m_arrSeries[series].pattern.crFill});
        }
    }
}

void BarePainter::AddLines()
{
    const CRect& plot = m_chart.m_rcPlot;
    const double slot = CategorySlot();
    for (int series = 0; series < m_chart.m_arrSeries.GetSize(); ++series)
    {
        const tagPATTERNPROPERTY& pattern = m_chart.m_arrSeries[series].pattern;
        Line line{{}, {}, pattern.crLine, pattern.nMarkerType};
        const CValueArray& values = m_chart.Values(series);
        for (int point = 0; point < values.GetSize(); ++point)
        {
            const double height = values[point] * m_chart.m_axisY.dPixelsPerUnit;
            const int y = static_cast<int>(plot.bottom - (point == 0 ? std::trunc(height) : height));
            // The slot may be a fraction, so points can share a column of pixels. Multiplying
            // before truncating keeps the rounding from adding up along the line.
            line.points.emplace_back(plot.left + Truncate((point + 0.5) * slot), y);
        }
        line.markers = line.points;
        m_series.push_back(std::move(line));
    }
}

void BarePainter::AddLegend(HDC dc)
{
    const CRect& box = m_chart.m_rcLegend;
    // Added after the columns and before the entries' squares, so it covers the former and not the
    // latter. Only the drawn box is wider; the entries are placed within m_rcLegend itself.
    m_boxes.push_back({box + CRect(0, 0, kLegendOverhang, 0), kWhite});

    const double symbolRoom = IsLineChart() ? kLineRoom : kSquareRoom;
    const int count = m_chart.m_arrSeries.GetSize();
    for (int entry = 0; entry < count; ++entry)
    {
        const tagSERIESPROPERTY& series = m_chart.m_arrSeries[entry];
        const CSize text = Extent(dc, series.font.strText);
        // The height left over is split into equal gaps above, between and below the entries.
        // Three entries of 16 in a box of 100 leave 52, so they start at 13, 42 and 71.
        const CPoint at(box.left + (box.Width() - text.cx - Truncate(symbolRoom * text.cy)) / 2,
                        box.top + entry * text.cy + (box.Height() - count * text.cy) * (entry + 1) / (count + 1));
        if (IsLineChart())
        {
            const CRect sample(at, CSize(Truncate(kLineSample * text.cy), text.cy));
            const CPoint middle = sample.CenterPoint();
            const CPoint marker =
                CRect(middle - CSize(text.cy / 4, text.cy / 4), CSize(text.cy / 2, text.cy / 2)).CenterPoint();
            m_series.push_back({{CPoint(sample.left, middle.y), CPoint(sample.right, middle.y)},
                                {marker},
                                series.pattern.crLine,
                                series.pattern.nMarkerType});
            m_texts.push_back({at + CSize(sample.Width() + kLegendTextGap, 0), series.font.strText});
            continue;
        }
        // At a text height of 16 the square shrinks to 8 pixels and the text starts 2 * 8 + 4 = 20
        // to the right, which is the room of 1.25 * 16 reserved above.
        CRect symbol(at, CSize(text.cy, text.cy));
        symbol.DeflateRect(text.cy / 4, text.cy / 4);
        m_boxes.push_back({symbol, series.pattern.crFill});
        m_texts.push_back({at + CSize(2 * symbol.Width() + kLegendTextGap, 0), series.font.strText});
    }
}

void BarePainter::Paint(HDC dc) const
{
    const HPEN black = Pen(kBlack);
    const HPEN shadow = Pen(GetSysColor(COLOR_BTNSHADOW));
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(dc, black);
    const int oldMode = SetBkMode(dc, TRANSPARENT);

    PaintBox(dc, m_chart.m_rcChart, kWhite);
    SelectObject(dc, shadow);
    PaintBox(dc, m_chart.m_rcPlot, GetSysColor(COLOR_BTNFACE), 1);
    SelectObject(dc, black);
    // The axes go over the left and bottom of the plot's shadow-coloured frame, and the columns
    // painted next hide the gridlines behind them.
    for (const auto& [from, to] : m_lines)
    {
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    }
    for (const Box& box : m_boxes)
        PaintBox(dc, box.rect, box.color);

    const HPEN outline = Pen(kBlack);
    for (const Line& line : m_series)
    {
        const HPEN pen = Pen(line.color);
        SelectObject(dc, pen);
        Polyline(dc, line.points.data(), static_cast<int>(line.points.size()));
        const HBRUSH fill = CreateSolidBrush(line.color);
        SelectObject(dc, outline);
        SelectObject(dc, fill);
        for (const CPoint at : line.markers)
            PaintMarker(dc, at, line.markerType);
        // Takes the fill out of the DC so that it can be deleted, and restores the null brush that
        // PaintBox needs for the titles.
        SelectObject(dc, black);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(fill);
        DeleteObject(pen);
    }
    DeleteObject(outline);

    const HGDIOBJ oldFont = SelectObject(dc, CreateFontIndirectW(&m_chart.m_lfChart));
    for (const Text& text : m_texts)
        TextOutW(dc, text.at.x, text.at.y, text.text, text.text.GetLength());
    // Selecting the next font returns the previous one, which is then free to be deleted.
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
