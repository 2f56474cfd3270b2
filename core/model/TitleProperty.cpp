/*
 * Sets a text box's text through StoreText, which also accepts szText itself.
 */
#include "core/model/TitleProperty.h"

#include "core/model/TextField.h"

void tagTITLEPROPERTY::SetText(const wchar_t* text)
{
    StoreText(szText, text);
}
