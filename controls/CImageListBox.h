#pragma once

#include "classlib/window/CImageList.h"
#include "classlib/window/CListBox.h"

/// A list box whose items show a small icon before their text. The template must give it LBS_OWNERDRAWFIXED and
/// LBS_HASSTRINGS, and no LBS_SORT: item i is drawn with icon i.
class CImageListBox : public CListBox
{
public:
    /// The index of the icon's image, or -1 when it cannot be added.
    int AddIcon(HICON icon);

    /// The index of the new item, or -1, with no text added, when the icon cannot be added.
    int AddItem(LPCTSTR text, HICON icon);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    CImageList m_images;
};
