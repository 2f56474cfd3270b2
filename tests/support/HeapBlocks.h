#pragma once

#include "classlib/window/CWnd.h"

#include <malloc.h>

/// The blocks that new and malloc have handed out, apart from the class library's cache of stand-ins.
inline int CountHeapBlocks()
{
    CWnd::DeleteTempMap();
    int count = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
        count += block._useflag == _USEDENTRY;
    return count;
}
