#include "elements/paint/CTextMeter.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace
{

LOGFONTW Font(int height)
{
    LOGFONTW font{};
    font.lfHeight = -height;
    wcscpy(font.lfFaceName, L"Arial");
    return font;
}

/// Measures so many texts in a font that the meter has no room to remember more of them.
void FillUp(CTextMeter& meter, const LOGFONTW& font)
{
    constexpr int kMoreThanRemembered = 300;
    for (int text = 0; text < kMoreThanRemembered; ++text)
        meter.Measure(font, std::to_wstring(text));
}

} // namespace

// A chart of thousands of labels measures each label several times in a row, beyond the texts that the meter keeps;
// whatever it keeps of them must never answer for another font.
TEST(TextMeter, TextsBeyondTheRememberedOnesKeepTheExtentsOfTheirOwnFonts)
{
    const std::wstring label = L"12.5%";
    const LOGFONTW small = Font(12);
    const LOGFONTW large = Font(24);
    const auto fresh = [&](const LOGFONTW& font) { return CTextMeter().Measure(font, label); };

    CTextMeter meter;
    FillUp(meter, small);
    EXPECT_EQ(meter.Measure(small, label), fresh(small));
    EXPECT_EQ(meter.Measure(small, label), fresh(small));
    EXPECT_EQ(meter.Measure(large, label), fresh(large));
    EXPECT_EQ(meter.Measure(small, label), fresh(small));

    // Enough other fonts that the meter forgets them all and takes the next in the first place again.
    for (int height = 30; height < 44; ++height)
        meter.Measure(Font(height), label);
    const LOGFONTW last = Font(60);
    EXPECT_EQ(meter.Measure(last, label), fresh(last));

    meter.EndDraw();
    EXPECT_EQ(meter.Measure(small, label), fresh(small));
}
