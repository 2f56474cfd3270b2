// Fonts and colours, of the whole chart and of single elements.

#include "core/api/Entry.h"
#include "elements/legend/CChartLegend.h"

namespace
{
/// A style value that leaves the font's own as it is.
constexpr int kKeep = -1;

/// Where the data keeps an element's look; null for what the element does not have.
struct Style
{
    LOGFONTW* font;
    COLORREF* textColor;
    tagPATTERNPROPERTY* fill;
    tagPATTERNPROPERTY* line;
};

Style StyleOf(tagTITLEPROPERTY& title)
{
    return {&title.lf, &title.crColor, &title.pattern, &title.pattern};
}

Style StyleOf(CChartData& data, int element)
{
    const std::pair<int, Style> styles[] = {
        {CHART_ELEM_CHARTAREA, {&data.m_lfChart, &data.m_crChart, &data.m_patChartArea, &data.m_patChartArea}},
        {CHART_ELEM_PLOTAREA, {nullptr, nullptr, &data.m_patPlot, &data.m_patPlot}},
        {CHART_ELEM_TITLE, StyleOf(data.m_title)},
        {CHART_ELEM_LEGEND, {&data.m_lfLegend, &data.m_crLegend, &data.m_patLegend, &data.m_patLegend}},
        {CHART_ELEM_XAXISTITLE, StyleOf(data.m_axisX.title)},
        {CHART_ELEM_YAXISTITLE, StyleOf(data.m_axisY.title)},
        {CHART_ELEM_XAXIS, {&data.m_axisX.lf, &data.m_axisX.crColor, nullptr, &data.m_axisX.patLine}},
        {CHART_ELEM_YAXIS, {&data.m_axisY.lf, &data.m_axisY.crColor, nullptr, &data.m_axisY.patLine}},
        {CHART_ELEM_XGRID, {nullptr, nullptr, nullptr, &data.m_axisX.patGrid}},
        {CHART_ELEM_YGRID, {nullptr, nullptr, nullptr, &data.m_axisY.patGrid}},
    };
    const auto* found = std::ranges::find(styles, element, &std::pair<int, Style>::first);
    return found == std::end(styles) ? Style{} : found->second;
}

LOGFONTW FontOf(CChartData& data, int element)
{
    const LOGFONTW* font = StyleOf(data, element).font;
    return font ? *font : LOGFONTW{};
}

void StoreFont(CChart& chart, int element, const LOGFONTW& font)
{
    if (element == CHART_ELEM_CHARTAREA)
        chart.SetChartFont(&font);
    else if (LOGFONTW* stored = StyleOf(chart.Data(), element).font)
        *stored = font;
}

/// What lies behind the face name's terminator would otherwise reach the saved file.
LOGFONTW WithFace(LOGFONTW font, LPCWSTR face, int height)
{
    SetFaceName(font, face);
    font.lfHeight = LimitFontHeight(height);
    return font;
}

template <class Field>
void SetUnlessKept(Field& field, int value)
{
    if (value != kKeep)
        field = static_cast<Field>(value);
}
} // namespace

void SetChartFont(int chart, LOGFONTW font, int sheet, CSheetChartArray* doc)
{
    IfChart(doc, sheet, chart, [&](CChart& c) { c.SetChartFont(&font); });
}

void GetChartFont(int chart, LOGFONTW* font, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(font);
        *font = data.m_lfChart;
    });
}

void SetFontColor(int chart, COLORREF color, int sheet, CSheetChartArray* doc)
{
    IfChart(doc, sheet, chart, [&](CChart& c) { c.SetFontColor(color); });
}

void GetFontColor(int chart, COLORREF* color, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(color);
        *color = data.m_crChart;
    });
}

void SetChartElementFont(LPCWSTR face, int height, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithChart(doc, sheet, chart, [&](CChart& c) {
        StoreFont(c, element, WithFace(FontOf(c.Data(), element), face, height));
        if (element == CHART_ELEM_LEGEND)
        {
            c.CreateLegend();
            c.m_pLegend->ApplyFont();
        }
    });
}

void GetChartElementFont(CString* face, int* height, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(face, height);
        const LOGFONTW font = FontOf(data, element);
        *face = font.lfFaceName;
        *height = font.lfHeight;
    });
}

void SetChartElementFontStyle(int underline, int italic, int weight, int strikeOut, int element, int chart, int sheet,
                              CSheetChartArray* doc)
{
    WithChart(doc, sheet, chart, [&](CChart& c) {
        LOGFONTW font = FontOf(c.Data(), element);
        SetUnlessKept(font.lfUnderline, underline);
        SetUnlessKept(font.lfItalic, italic);
        SetUnlessKept(font.lfWeight, weight);
        SetUnlessKept(font.lfStrikeOut, strikeOut);
        StoreFont(c, element, font);
    });
}

void GetChartElementFontStyle(int* underline, int* italic, int* weight, int* strikeOut, int element, int chart,
                              int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(underline, italic, weight, strikeOut);
        const LOGFONTW font = FontOf(data, element);
        *underline = font.lfUnderline;
        *italic = font.lfItalic;
        *weight = font.lfWeight;
        *strikeOut = font.lfStrikeOut;
    });
}

void SetChartElementFontColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithChart(doc, sheet, chart, [&](CChart& c) {
        if (element == CHART_ELEM_CHARTAREA)
            c.SetFontColor(color);
        else if (COLORREF* stored = StyleOf(c.Data(), element).textColor)
            *stored = color;
    });
}

void GetChartElementFontColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(color);
        if (const COLORREF* stored = StyleOf(data, element).textColor)
            *color = *stored;
    });
}

void SetChartBorderColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        if (tagPATTERNPROPERTY* line = StyleOf(data, element).line)
        {
            line->crBorder = color;
            line->nLineMode = MODE_CUSTOM;
        }
    });
}

void GetChartBorderColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(color);
        if (const tagPATTERNPROPERTY* line = StyleOf(data, element).line)
            *color = line->crBorder;
    });
}

void SetChartBkColor(COLORREF color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        if (tagPATTERNPROPERTY* fill = StyleOf(data, element).fill)
        {
            fill->crFill = color;
            fill->nFillMode = MODE_CUSTOM;
        }
    });
}

void GetChartBkColor(COLORREF* color, int element, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(color);
        if (const tagPATTERNPROPERTY* fill = StyleOf(data, element).fill)
            *color = fill->crFill;
    });
}
