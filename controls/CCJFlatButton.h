#pragma once

#include "classlib/window/CButton.h"

/// A push button that shows only an icon: flat at rest, raised under the mouse and sunken while pressed. It must be
/// created with BS_OWNERDRAW.
class CCJFlatButton : public CButton
{
    DECLARE_DYNAMIC(CCJFlatButton)

public:
    /// The icon stays the caller's.
    void SetIcon(HICON icon, CSize size);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon = nullptr;
    CSize m_sizeIcon;
    bool m_bHot = false; ///< The mouse is over the button.
};
