#include "classlib/window/CImageList.h"

bool CImageList::Create(int width, int height, UINT flags, int initialCount, int growBy)
{
    DeleteImageList();
    m_hImageList = ImageList_Create(width, height, flags, initialCount, growBy);
    return m_hImageList != nullptr;
}

void CImageList::DeleteImageList()
{
    if (m_hImageList)
        ImageList_Destroy(std::exchange(m_hImageList, nullptr));
}

int CImageList::Add(HICON icon)
{
    return m_hImageList && icon ? ImageList_ReplaceIcon(m_hImageList, -1, icon) : -1;
}

bool CImageList::Draw(CDC* dc, int index, POINT at, UINT style) const
{
    return m_hImageList && ImageList_Draw(m_hImageList, index, dc->m_hDC, at.x, at.y, style);
}
