#pragma once

#include <windows.h>

/// The system colours in which the colour controls paint themselves.
class CSysColorCache
{
public:
    static CSysColorCache& Instance();

    void UpdateSysColors();

    COLORREF m_crButtonFace = 0;
    COLORREF m_crButtonShadow = 0;
    COLORREF m_crActiveCaption = 0;
    COLORREF m_crWindowFrame = 0;

private:
    CSysColorCache() { UpdateSysColors(); }
};
