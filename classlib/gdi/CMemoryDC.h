#pragma once

#include "classlib/gdi/CDC.h"

/// An off-screen device context together with its bitmap.
class CLASSLIB_API CMemoryDC : public CDC
{
public:
    /// A blank surface in the colour format of another context.
    CMemoryDC(const CDC& like, CSize size);
    /// A surface that holds a picture.
    CMemoryDC(const CDC& like, CBitmap picture);
    ~CMemoryDC() override;

    CSize GetSize() const { return m_bitmap.GetSize(); }
    /// Copies the whole surface, with its top-left corner at the given point of the target.
    void CopyTo(CDC& target, CPoint at) const;

private:
    CBitmap m_bitmap;
};
