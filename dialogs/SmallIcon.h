#pragma once

#include "classlib/base/ModuleState.h"

inline constexpr SIZE kSmallIconSize{16, 16};

/// An icon of the language module, or null. The system keeps it, so nobody destroys it.
inline HICON LoadSmallIcon(UINT id)
{
    const HINSTANCE resources = AfxGetResourceHandle();
    if (!resources)
        return nullptr;
    return static_cast<HICON>(
        LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_ICON, kSmallIconSize.cx, kSmallIconSize.cy, LR_SHARED));
}
