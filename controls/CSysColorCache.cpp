/*
 * Keeps one shared copy of four system colours, filled on first use and refreshed only by a call
 * to UpdateSysColors.
 */
#include "controls/CSysColorCache.h"

CSysColorCache& CSysColorCache::Instance()
{
    static CSysColorCache cache;
    return cache;
}

void CSysColorCache::UpdateSysColors()
{
    m_crButtonFace = GetSysColor(COLOR_BTNFACE);
    m_crButtonShadow = GetSysColor(COLOR_BTNSHADOW);
    m_crActiveCaption = GetSysColor(COLOR_ACTIVECAPTION);
    m_crWindowFrame = GetSysColor(COLOR_WINDOWFRAME);
}
