#include "classlib/gdi/CMemoryDC.h"

namespace
{
CBitmap BlankBitmap(const CDC& like, CSize size)
{
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(like, size.cx, size.cy);
    return bitmap;
}
} // namespace

CMemoryDC::CMemoryDC(const CDC& like, CSize size) : CMemoryDC(like, BlankBitmap(like, size)) {}

CMemoryDC::CMemoryDC(const CDC& like, CBitmap picture) : m_bitmap(std::move(picture))
{
    CreateCompatibleDC(&like);
    SelectObject(m_bitmap.m_hObject);
}

CMemoryDC::~CMemoryDC()
{
    // The bitmap can be deleted only when no context holds it.
    DeleteDC();
}

void CMemoryDC::CopyTo(CDC& target, CPoint at) const
{
    const CSize size = GetSize();
    CPoint corner;
    DPtoLP(&corner);
    target.BitBlt(at.x, at.y, size.cx, size.cy, this, corner.x, corner.y, SRCCOPY);
}
