// A dialog lets paints through, and a paint may re-read the cells: every record is looked up again after it.
#include "elements/legend/CChartLegend.h"

#include "core/chart/CChart.h"
#include "core/model/Palette.h"
#include "dialogs/format/CLgNameFormatDlg.h"
#include "elements/TextBoxLook.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CChartSeries.h"
#include "resources/ResourceIds.h"

// A view of the live records, so it must not be kept across anything that changes the array.
std::span<tagSERIESPROPERTY> CChartLegend::CoveredSeries() const
{
    return Data().m_arrSeries;
}

// The points carry fonts of their own, so setting the series' colour alone would leave them in the
// old one.
void CChartLegend::ApplyTextColor()
{
    const COLORREF color = Data().m_crLegend;
    for (tagSERIESPROPERTY& series : CoveredSeries())
    {
        series.font.crColor = color;
        for (tagPOINTPROPERTY& point : series.points)
            point.font.crColor = color;
    }
}

// Replaces only the LOGFONTW, so names and colours survive, but a font given to a single entry is
// lost. The legend keeps the font's own height as its base, while series and points get the one
// from ScaleFontHeight.
void CChartLegend::ApplyFont()
{
    CChartData& data = Data();
    const LOGFONTW& font = data.m_lfLegend;
    const int baseHeight = data.ScaleFontHeight(font.lfHeight);
    data.m_nLegendBaseHeight = font.lfHeight;
    for (tagSERIESPROPERTY& series : CoveredSeries())
    {
        series.font.lf = font;
        series.nBaseHeight = baseHeight;
        for (tagPOINTPROPERTY& point : series.points)
        {
            point.font.lf = font;
            point.nBaseHeight = baseHeight;
        }
    }
}

void CChartLegend::FormatLegend()
{
    const TextBoxLook current(Data().m_patLegend, Data().m_lfLegend, Data().m_crLegend);
    const std::optional<TextBoxLook> look = AskTextBoxLook(m_chart.m_pWnd, IDS_FORMAT_LEGEND, current);
    if (!look)
        return;

    CChartData& data = Data();
    data.m_bModified = true;
    data.m_patLegend = look->pattern;
    data.m_crLegend = look->font.crColor;
    // Has to be stored before the two calls below, which read the colour and font back from the
    // data.
    data.m_lfLegend = look->font.lf;
    ApplyTextColor();
    ApplyFont();
}

void CChartLegend::FormatEntryText()
{
    if (!HasSelectedEntry())
        return;

    const tagFONTPROPERTY current = EntryText(m_nSelectedEntry);
    CLgNameFormatDlg dialog(m_chart.m_pWnd);
    dialog.m_font = current;
    // The selected entry is checked again because its series may have gone while the dialog was
    // open. Unchanged settings leave the data unmodified.
    if (dialog.DoModal() != IDOK || dialog.m_font == current || !HasSelectedEntry())
        return;

    Data().m_bModified = true;
    SetEntryText(m_nSelectedEntry, dialog.m_font, Data().ScaleFontHeight(dialog.m_font.lf.lfHeight));
}

// The text is part of the font property, so this also renames the series. Its points keep their
// own fonts, unlike in ApplyFont.
void CChartLegend::SetEntryText(int index, const tagFONTPROPERTY& text, int baseHeight)
{
    tagSERIESPROPERTY& series = Data().m_arrSeries[index];
    series.font = text;
    series.nBaseHeight = baseHeight;
}

void CChartLegend::FormatEntrySymbol()
{
    // Which dialog it takes depends on the chart's family, which any series knows.
    const CChartSeries* family = m_chart.m_pFrame->GetSeries(0);
    if (!family || !HasSelectedEntry())
        return;

    // Must be a copy: EntryPattern returns a reference into records that a paint during the dialog
    // may replace.
    const tagPATTERNPROPERTY current = EntryPattern(m_nSelectedEntry);
    const auto pattern = family->AskPattern(current, IDS_FORMAT_LEGEND_SYMBOL, AutomaticColor(m_nSelectedEntry));
    if (!pattern || *pattern == current || !HasSelectedEntry())
        return;

    Data().m_bModified = true;
    SetEntryPattern(m_nSelectedEntry, *pattern);
}

// Overwrites patterns that single points had of their own.
void CChartLegend::SetEntryPattern(int index, const tagPATTERNPROPERTY& pattern)
{
    tagSERIESPROPERTY& series = Data().m_arrSeries[index];
    series.pattern = pattern;
    for (tagPOINTPROPERTY& point : series.points)
    {
        point.pattern = pattern;
        point.pattern.nFillMode = MODE_AUTOMATIC; // Such a point takes its series' fill.
    }
}
