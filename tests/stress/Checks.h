// What must hold whatever has been done. Each check fails the run itself.
#pragma once

#include "tests/support/TestHost.h"

#include <functional>

/// The version of a host's file whose records are the ones that Save writes.
inline constexpr int kFileMajor = 7;
inline constexpr int kFileMinor = 4;

/// What the shown sheet saves loads back, and saves to the same bytes.
void CheckSaving(const TestHost& host);

/// Judges the cells written since the last call, and forgets them. Only a drag that has just ended may have written
/// any, and only in the series that it took hold of at `press`.
void CheckWrites(TestHost& host, bool dragged, CPoint press);

/// Plays a round, after which GDI objects, windows and heap must be back at their level.
void CheckForLeaks(const std::function<void()>& round);
