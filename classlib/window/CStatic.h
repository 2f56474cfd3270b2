#pragma once

#include "classlib/window/CWnd.h"

/// A label.
class CLASSLIB_API CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
};
