/*
 * Keeps track of what is being played, so that a failure can print the latest steps and the
 * command that repeats the round. BeginRound sets the driver, seed and round, Step records each
 * action, and Fail prints them and ends the process. Reached and Measure collect counts and
 * largest values until PrintTally prints and clears them. The total of steps is atomic because a
 * watching thread reads it while the steps go on.
 */
#include "tests/stress/Journal.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory_resource>
#include <utility>

namespace
{
constexpr int kRememberedSteps = 24;

// Only the pointer is kept, so the name must outlive the round.
const char* g_driver = "";
unsigned g_seed = 0;
int g_round = 0;
int g_step = 0;
std::atomic<long long> g_totalSteps = 0;

// The last steps and the tally stay off the heap, which is being watched for leaks.
std::array<std::array<char, 100>, kRememberedSteps> g_recentSteps;
std::array<std::byte, 1 << 16> g_tallyMemory;
// Clearing the maps gives nothing back to this arena. Once its 65,536 bytes are used up, it takes
// more from the default resource, which is the heap.
std::pmr::monotonic_buffer_resource g_tallyArena(g_tallyMemory.data(), g_tallyMemory.size());
std::pmr::map<std::pmr::string, std::pmr::map<std::pmr::string, int>> g_tally(&g_tallyArena);

struct Largest
{
    double value = 0;
    int round = 0;
    const char* unit = "";
};
std::pmr::map<std::pmr::string, Largest> g_largest(&g_tallyArena);
} // namespace

void journal::BeginRound(const char* driver, unsigned seed, int round)
{
    g_driver = driver;
    g_seed = seed;
    g_round = round;
    g_step = 0;
}

void journal::Step(std::string_view action)
{
    // The lines form a ring: step 25 overwrites step 1, as both fall on index 1. An action is cut
    // to 99 characters, which leaves room for the terminator.
    auto& line = g_recentSteps[++g_step % kRememberedSteps];
    line[action.copy(line.data(), line.size() - 1)] = '\0';
    ++g_totalSteps;
}

long long journal::TotalSteps()
{
    return g_totalSteps;
}

void journal::Reached(std::string_view group, std::string_view what)
{
    ++g_tally[std::pmr::string(group)][std::pmr::string(what)];
}

void journal::Measure(std::string_view what, double value, std::string_view unit)
{
    Largest& largest = g_largest[std::pmr::string(what)];
    // On a tie the later round is kept. The unit is stored as a literal, since the view passed in
    // may not outlive the call; whatever is not ms is printed as MB.
    if (value >= largest.value)
        largest = {value, g_round, unit == "ms" ? "ms" : "MB"};
}

void journal::PrintTally()
{
    if (!g_largest.empty())
    {
        std::printf("  largest:");
        const char* separator = " ";
        for (const auto& [what, largest] : g_largest)
            std::printf("%s%s %.0f %s (round %d)", std::exchange(separator, ", "), what.c_str(), largest.value,
                        largest.unit, largest.round);
        std::printf("\n");
    }
    for (const auto& [group, counts] : g_tally)
    {
        std::printf("  %s:", group.c_str());
        const char* separator = " ";
        for (const auto& [what, count] : counts)
            std::printf("%s%s %d", std::exchange(separator, ", "), what.c_str(), count);
        std::printf("\n");
    }
    std::fflush(stdout);
    g_tally.clear();
    g_largest.clear();
}

void journal::Fail(std::string_view fault)
{
    // At step 30 this prints steps 7 to 30, the 24 that the ring still holds; at step 5 it prints
    // 1 to 5.
    for (int step = std::max(1, g_step - kRememberedSteps + 1); step <= g_step; ++step)
        std::printf("  step %d: %s\n", step, g_recentSteps[step % kRememberedSteps].data());
    std::printf("FAILED: %.*s\n", static_cast<int>(fault.size()), fault.data());
    const char* target = sizeof(void*) == 4 ? "--x86 " : "";
    std::printf("%s, seed %u, round %d, step %d. To repeat it: scripts/stress %s0 %u %s %d\n", g_driver, g_seed,
                g_round, g_step, target, g_seed, g_driver, g_round);
    // Terminating the process does not flush the stream, so without this the report could be lost.
    // Termination also skips destructors and exit handlers, which might fail again in a damaged
    // process.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

std::string Utf8(std::wstring_view text)
{
    // A UTF-16 unit needs at most three bytes in UTF-8, and a surrogate pair takes four for its
    // two units. The string is then cut to the bytes written, which is none for an empty text.
    constexpr int kMostBytesPerUnit = 3;
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}
