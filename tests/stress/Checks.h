// What must hold whatever has been done. Each check fails the run itself.
#pragma once

#include "tests/support/TestHost.h"

#include <functional>
#include <optional>

/// The version of a host's file whose records are the ones that Save writes.
inline constexpr int kFileMajor = 7;
inline constexpr int kFileMinor = 4;

/// What the shown sheet saves loads back, and saves to the same bytes.
void CheckSaving(const TestHost& host);

/// A press on the charts after which the mouse has moved.
struct Drag
{
    CPoint press;
    bool interrupted = false; ///< By a right click, so that something else may be selected now.
};

/// Judges the cells written since the last call, and forgets them. Only a drag may have written any, and only in the
/// series that it took hold of.
void CheckWrites(TestHost& host, const std::optional<Drag>& drag);

/// Plays a round, after which GDI objects, windows and heap must be back at their level.
void CheckForLeaks(const std::function<void()>& round);
