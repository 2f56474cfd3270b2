#pragma once

#include "classlib/base/Export.h"

/// Offers a queued message to the objects of its window and of that window's ancestors, innermost first, each in its
/// own module state. A host with a loop of its own calls it, and translates and dispatches only when it gives false.
CLASSLIB_API bool AfxPreTranslateMessage(MSG* message);

/// Pre-translates, translates and dispatches a message that was taken from the queue.
CLASSLIB_API void AfxDispatchMessage(MSG& message);

/// For a nested loop: waits for the next message. A quit message gives false, and is put back for the outer loop.
CLASSLIB_API bool AfxGetNestedMessage(MSG& message);
