#pragma once

#include "classlib/gdi/CDC.h"

#include <commctrl.h>

/// Owns a list of pictures of one size.
class CLASSLIB_API CImageList
{
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    bool Create(int width, int height, UINT flags, int initialCount, int growBy);
    void DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    /// Copies the icon in and gives its index, or -1.
    int Add(HICON icon);
    bool Draw(CDC* dc, int index, POINT at, UINT style) const;

    HIMAGELIST m_hImageList = nullptr;
};
