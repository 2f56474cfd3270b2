#pragma once

/// From now on a crash, a trap, an exception that nobody expects and a step that never ends all fail the run.
void InstallAlarms();
