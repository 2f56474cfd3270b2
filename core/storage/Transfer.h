#pragma once

#include "classlib/base/CException.h"

/// Runs a read or a write, and reports an error of the file, or exhausted memory, as false.
template <class Transfer>
bool Succeeds(Transfer transfer)
{
    try
    {
        AfxAllocate(transfer);
        return true;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
}
