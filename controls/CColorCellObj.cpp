/*
 * Paints a palette square and its selection mark as one-pixel frames nested by inset.
 */
#include "controls/CColorCellObj.h"

#include "classlib/gdi/CDC.h"
#include "controls/CSysColorCache.h"
#include "elements/paint/Stroke.h"

namespace
{
/// A one-pixel frame, `inset` pixels inside the rectangle.
void DrawFrame(CDC& dc, CRect rect, int inset, COLORREF color)
{
    rect.DeflateRect(inset, inset);
    dc.Draw3dRect(rect, color, color);
}
} // namespace

IMPLEMENT_DYNCREATE(CColorCellObj, CObject)

void CColorCellObj::Draw(CDC& dc) const
{
    const CSysColorCache& system = CSysColorCache::Instance();
    dc.FillSolidRect(m_rect, m_color);
    DrawFrame(dc, m_rect, 0, system.m_crButtonFace);
    DrawFrame(dc, m_rect, 1, system.m_crButtonShadow);
}

void CColorCellObj::DrawSelected(CDC& dc) const
{
    // A negative inset grows the rectangle: a cell from 10 to 30 gets its black frame from 9 to
    // 31. The white frames cover the shadow frame and the ring inside it.
    DrawFrame(dc, m_rect, -1, kBlack);
    DrawFrame(dc, m_rect, 1, kWhite);
    DrawFrame(dc, m_rect, 2, kWhite);
}
