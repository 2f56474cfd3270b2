#pragma once

#include "host/Options.h"

/// Does what the command line asks without showing a window. Failures are HostErrors.
void RunBatch(const Options& options);
