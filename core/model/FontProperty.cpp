/*
 * Builds, bounds and compares font records. DefaultFont and SafeFont both set the face through
 * SetFaceName, whose zero fill keeps leftovers behind the terminator from making SameFont see a
 * difference.
 */
#include "core/model/FontProperty.h"

#include "core/model/Numeric.h"
#include "core/model/TextField.h"
#include "resources/ResourceIds.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

LOGFONTW DefaultFont(BYTE charSet)
{
    LOGFONTW font{};
    font.lfHeight = kDefaultFontHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = charSet;
    SetFaceName(font, LoadText(IDS_DEFAULT_FACE_NAME));
    return font;
}

int FontHeight(const LOGFONTW& font)
{
    return std::abs(font.lfHeight);
}

void SetFaceName(LOGFONTW& font, const wchar_t* name)
{
    StoreText(font.lfFaceName, name);
}

LOGFONTW SafeFont(LOGFONTW font)
{
    // Clamping keeps the sign and rules out the lowest LONG, whose absolute value FontHeight could
    // not represent.
    font.lfHeight = LimitFontHeight(font.lfHeight);
    font.lfWidth = LimitFontHeight(font.lfWidth);
    font.lfEscapement = LimitCoordinate(font.lfEscapement);
    font.lfOrientation = LimitCoordinate(font.lfOrientation);
    // Storing the field onto itself ends a name that fills all 32 characters after its 31st.
    SetFaceName(font, font.lfFaceName);
    return font;
}

bool SameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    // Byte for byte, a word at a time: charts compare fonts at every text they measure and draw.
    using Words = std::array<std::uint32_t, sizeof(LOGFONTW) / sizeof(std::uint32_t)>;
    // The 92 bytes of a LOGFONTW fill exactly 23 words.
    static_assert(sizeof(Words) == sizeof(LOGFONTW));
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}

bool tagFONTPROPERTY::operator==(const tagFONTPROPERTY& other) const
{
    return SameFont(lf, other.lf) && crColor == other.crColor && strText == other.strText;
}
