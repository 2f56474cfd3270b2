#include "core/chart/CChart.h"
#include "core/model/Language.h"
#include "elements/frame/CChartFrame.h"
#include "elements/series/CDragToolTip.h"
#include "tests/support/GdiRecording.h"
#include "tests/support/Glyphs.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

namespace
{
using testing::Contains;
using testing::Field;
using testing::HasSubstr;

constexpr wchar_t kTitle[] = L"Sales 销售";
constexpr wchar_t kChineseCategory[] = L"一月";
constexpr wchar_t kChineseSeries[] = L"北方";

/// A chart in every kind of text: titles, axis and category labels, legend, value labels and, for values this large,
/// the unit title; with Chinese names whatever the language.
class LegibleTexts : public testing::TestWithParam<LANGID>
{
protected:
    LegibleTexts()
    {
        host.book.Set(L"B1", kChineseCategory);
        host.book.Set(L"A2", kChineseSeries);
        host.book.Set(L"E4", 2e17);
    }

    CChartData& Data(int chart) const { return *GetDataHandle(chart, host.sheet, host.doc); }
    CChart& Chart(int chart) const { return static_cast<CChart&>(*Data(chart).m_pChart); }

    /// Every text of a chart, drawn with all of its labels.
    std::vector<DrawnText> TextsOf(DWORD type, int labels)
    {
        const int chart = host.AddChart(type);
        CString title = kTitle;
        SetChartTitle(chart, &title, host.sheet, host.doc);
        Data(chart).SetDataSignKind(labels);
        host.Paint();
        host.Paint();

        GdiRecording recording;
        DrawChart(chart, &recording.Dc(), host.sheet, host.doc);
        return recording.Finish().texts;
    }

    static void ExpectLegible(const std::vector<DrawnText>& texts)
    {
        for (const DrawnText& drawn : texts)
            EXPECT_EQ(MissingGlyphs(drawn.font, drawn.text), L"")
                << testing::PrintToString(drawn.text) << " in "
                << testing::PrintToString(std::wstring(drawn.font.lfFaceName));
    }

    TestHost host{GetParam()};
};

TEST_P(LegibleTexts, EveryTextThatAChartDrawsHasItsGlyphs)
{
    const std::vector<DrawnText> columns = TextsOf(CHART_TYPE_COLUMN, kLabelChoiceValue);
    const auto text = [](const auto& matcher) { return Contains(Field(&DrawnText::text, matcher)); };
    EXPECT_THAT(columns, text(kTitle));
    EXPECT_THAT(columns, text(kChineseCategory));
    EXPECT_THAT(columns, text(kChineseSeries));
    EXPECT_THAT(columns, text(Data(0).m_axisX.title.szText));
    EXPECT_THAT(columns, text(Data(0).m_axisY.title.szText));
    ASSERT_TRUE(Data(0).m_axisY.unitTitle.HasText());
    EXPECT_THAT(columns, text(Data(0).m_axisY.unitTitle.szText));
    EXPECT_THAT(columns, text(L"15")); // the value label of South in Q1
    ExpectLegible(columns);

    const std::vector<DrawnText> pie = TextsOf(CHART_TYPE_PIE, kLabelChoicePercent);
    EXPECT_THAT(pie, text(HasSubstr(L"%")));
    ExpectLegible(pie);

    // The tip of a drag, with the widest texts that it shows.
    CDragToolTip tip;
    ASSERT_TRUE(tip.Create(WS_POPUP, CRect(0, 0, 10, 10), Chart(0).m_pFrame->GetSeries(0)));
    GdiRecording recording;
    for (const wchar_t* shown : {L" -1234.56 ", L" 99.99% "})
        tip.Paint(recording.Dc(), tip.GetClientRect(), shown);
    ExpectLegible(recording.Finish().texts);
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, LegibleTexts,
                         testing::Values(kEnglish, kSimplifiedChinese, kTraditionalChinese));
} // namespace
