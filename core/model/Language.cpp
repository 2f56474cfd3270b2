#include "core/model/Language.h"

namespace
{
LANGID g_language = LANG_NEUTRAL;
}

LANGID CurrentLanguage()
{
    return g_language;
}

void SetCurrentLanguage(LANGID language)
{
    g_language = language;
}

BYTE CurrentCharSet()
{
    switch (g_language)
    {
    case kTraditionalChinese:
        return CHINESEBIG5_CHARSET;
    case kEnglish:
    case kSimplifiedChinese:
        return GB2312_CHARSET;
    default:
        return DEFAULT_CHARSET;
    }
}
