// Titles and data labels.

#include "core/api/Entry.h"

namespace
{
/// The host's string is cut along with the title, so that the host sees what was stored.
void SetTitleText(tagTITLEPROPERTY& title, CString& text)
{
    text = text.Left(tagTITLEPROPERTY::kMaxTextLength);
    title.SetText(text);
}
} // namespace

void SetChartTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { SetTitleText(data.m_title, *text); });
}

void SetSortAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { SetTitleText(data.m_axisX.title, *text); });
}

void SetDataAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) {
        SetTitleText(data.m_axisY.title, *text);
        data.m_bValueAxis = TRUE;
    });
}

void GetChartTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { CopyOut(text, data.m_title.szText); });
}

void GetSortAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { CopyOut(text, data.m_axisX.title.szText); });
}

void GetDataAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { CopyOut(text, data.m_axisY.title.szText); });
}

void SetDataSign(CString* text, int point, int series, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        if (tagPOINTPROPERTY* record = data.GetPointProperty(series, point))
        {
            record->nLabelKind = LABEL_CUSTOM;
            record->label.SetText(*text);
        }
    });
}

void GetDataSign(LPWSTR text, int point, int series, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        if (const tagPOINTPROPERTY* record = data.GetPointProperty(series, point))
            CopyOut(text, record->label.szText);
    });
}

void SetDisplayDataSign(int choice, int chart, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { data.SetDataSignKind(choice); });
}

void ShowDataSign(int choice, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { data.SetDataSignKind(choice); });
}
