// Where the run stands, what it did last and what it has reached.
#pragma once

#include <string>
#include <string_view>

namespace journal
{
void BeginRound(const char* driver, unsigned seed, int round);
/// Counts a step, and remembers it for the report of a failure.
void Step(std::string_view action);
/// The steps of all rounds so far. Any thread may ask.
long long TotalSteps();

/// Notes an effect that the driver has seen, so that a driver gone blind shows in the tally.
void Reached(std::string_view group, std::string_view what);
/// Keeps the largest of a measurement, with the round that reached it, for the tally.
void Measure(std::string_view what, double value, std::string_view unit);
/// Prints the tally and starts a new one.
void PrintTally();

/// Says what went wrong and how to repeat it, and ends the process.
[[noreturn]] void Fail(std::string_view fault);
} // namespace journal

std::string Utf8(std::wstring_view text);
