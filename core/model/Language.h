// The process-wide interface language. The application object sets it; new charts take their character set from it.
#pragma once

#include <windows.h>

inline constexpr LANGID kTraditionalChinese = 1028;
inline constexpr LANGID kEnglish = 1033;
inline constexpr LANGID kSimplifiedChinese = 2052;

LANGID CurrentLanguage();
void SetCurrentLanguage(LANGID language);

/// The font character set of the current language, which is also traced to the debugger.
BYTE GetCharSet();
