#include "classlib/window/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)
