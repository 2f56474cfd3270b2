// Titles and data labels.

#include "core/api/Entry.h"

namespace
{
/// The host's string is cut along with the title, so that the host sees what was stored.
void SetTitleText(tagTITLEPROPERTY& title, CString* text)
{
    Require(text);
    *text = text->Left(tagTITLEPROPERTY::kMaxTextLength);
    title.SetText(*text);
}

void GetTitleText(const tagTITLEPROPERTY& title, LPWSTR text)
{
    Require(text);
    CopyOut(text, title.szText);
}

/// The label record of a point, which must exist; null while its series shows no labels.
tagPOINTPROPERTY* LabelOf(CChartData& data, int series, int point)
{
    if (!data.m_arrSeries[series].points.IsValidIndex(point))
        AfxThrowInvalidArgException();
    return data.GetPointProperty(series, point);
}
} // namespace

void SetChartTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { SetTitleText(data.m_title, text); });
}

void SetSortAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) { SetTitleText(data.m_axisX.title, text); });
}

void SetDataAxisTitle(int chart, CString* text, int sheet, CSheetChartArray* doc)
{
    IfData(doc, sheet, chart, [&](CChartData& data) {
        SetTitleText(data.m_axisY.title, text);
        data.m_bValueAxis = TRUE;
    });
}

void GetChartTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { GetTitleText(data.m_title, text); });
}

void GetSortAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { GetTitleText(data.m_axisX.title, text); });
}

void GetDataAxisTitle(int chart, LPWSTR text, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) { GetTitleText(data.m_axisY.title, text); });
}

void SetDataSign(CString* text, int point, int series, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(text);
        if (tagPOINTPROPERTY* record = LabelOf(data, series, point))
        {
            record->nLabelKind = LABEL_CUSTOM;
            record->label.SetText(*text);
        }
    });
}

void GetDataSign(LPWSTR text, int point, int series, int chart, int sheet, CSheetChartArray* doc)
{
    WithData(doc, sheet, chart, [&](CChartData& data) {
        Require(text);
        if (const tagPOINTPROPERTY* record = LabelOf(data, series, point))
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
