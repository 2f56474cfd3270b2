#include "core/model/Language.h"

#include "classlib/base/CString.h"

namespace
{
LANGID g_language = LANG_NEUTRAL;

// English charts ask for no character set: asked for the Chinese one, the font mapper may give an English face's
// texts to a Chinese font without Latin letters, which draws them as boxes.
BYTE CharSetOf(LANGID language)
{
    switch (language)
    {
    case kTraditionalChinese:
        return CHINESEBIG5_CHARSET;
    case kSimplifiedChinese:
        return GB2312_CHARSET;
    default:
        return DEFAULT_CHARSET;
    }
}
} // namespace

LANGID CurrentLanguage()
{
    return g_language;
}

void SetCurrentLanguage(LANGID language)
{
    g_language = language;
}

BYTE GetCharSet()
{
    const BYTE charSet = CharSetOf(g_language);
    OutputDebugStringW(FormatText(L"\nCharSet:%d\n", charSet));
    return charSet;
}
