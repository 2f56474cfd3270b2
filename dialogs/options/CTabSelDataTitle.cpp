/*
 * Maps four buttons to the label kind of the series. ShowOptions checks the button of the kind
 * that all series share, and StoreOptions hands the checked button's choice to the working copy.
 * Both directions go through kChoices.
 */
#include "dialogs/options/CTabSelDataTitle.h"

#include "core/chart/CChart.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace
{
constexpr ControlLabel kLabels[] = {
    {IDC_OPTIONS_GROUP, IDS_DATA_LABELS},
    {IDC_DATA_LABELS_NONE, IDS_NONE, L"(&O)"},
    {IDC_DATA_LABELS_VALUE, IDS_SHOW_VALUE, L"(&V)"},
    {IDC_DATA_LABELS_PERCENT, IDS_SHOW_PERCENT, L"(&P)"},
    {IDC_DATA_LABELS_NUMBER, IDS_SHOW_LABEL, L"(&L)"},
};

// Links a button to two codes: `choice` is what SetDataSignKind takes, `kind` is what a series
// holds in nLabelKind.
struct Choice
{
    int control;
    int choice;
    short kind;
};

constexpr Choice kChoices[] = {
    {IDC_DATA_LABELS_NONE, kLabelChoiceNone, LABEL_NONE},
    {IDC_DATA_LABELS_VALUE, kLabelChoiceValue, LABEL_VALUE},
    {IDC_DATA_LABELS_PERCENT, kLabelChoicePercent, LABEL_PERCENT},
    {IDC_DATA_LABELS_NUMBER, kLabelChoiceNumber, LABEL_NUMBER},
};

/// Nothing when there are no series, or when they disagree.
std::optional<short> CommonLabelKind(const CChartData& data)
{
    const auto& series = data.m_arrSeries;
    const auto differsFromFirst = [&](const tagSERIESPROPERTY& s) { return s.nLabelKind != series[0].nLabelKind; };
    // Without the empty test, any_of would give false for no series, and series[0] below would
    // read an element that does not exist.
    if (series.IsEmpty() || std::ranges::any_of(series, differsFromFirst))
        return std::nullopt;
    return series[0].nLabelKind;
}
} // namespace

IMPLEMENT_DYNAMIC(CTabSelDataTitle, COptionPage)

CTabSelDataTitle::CTabSelDataTitle(CChart& chart)
    : COptionPage(chart, IDD_OPTIONS_DATA_LABELS, IDS_DATA_LABELS, kLabels)
{
}

void CTabSelDataTitle::ShowOptions()
{
    EnableControl(IDC_DATA_LABELS_PERCENT, IsPieChart(&m_workData));

    const std::optional<short> kind = CommonLabelKind(m_workData);
    const bool untouched = std::ranges::none_of(kChoices, [this](const Choice& c) { return IsChecked(c.control); });
    if (kind == LABEL_CUSTOM)
    {
        // No button stands for it, so the last choice stays.
        if (untouched)
            SetChecked(IDC_DATA_LABELS_NONE, true);
        return;
    }
    // An empty `kind` equals no entry, so series that disagree, say one with values and one with
    // percentages, leave all four buttons clear.
    for (const Choice& choice : kChoices)
        SetChecked(choice.control, choice.kind == kind);
}

void CTabSelDataTitle::StoreOptions()
{
    for (const Choice& choice : kChoices)
    {
        if (IsChecked(choice.control))
            m_workData.SetDataSignKind(choice.choice);
    }
}
