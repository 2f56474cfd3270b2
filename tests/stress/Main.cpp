// Abuses the component through its exports until the time is up or something gives; see scripts/stress.

#include "classlib/window/ExceptionBoundary.h"
#include "tests/stress/Alarms.h"
#include "tests/stress/Checks.h"
#include "tests/stress/Drivers.h"
#include "tests/stress/Journal.h"
#include "tests/support/InputDriver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr unsigned kDefaultSeconds = 60;
constexpr int kBadUsage = 2;

struct Driver
{
    const char* name;
    void (*play)(Dice&);
    bool byDefault = false; ///< Played when no driver is named.
};

// The dice are made from the seed and the round alone, so round 7 of a seed can be replayed by
// itself, without rounds 0 to 6 before it.
void PlayRound(const Driver& driver, unsigned seed, int round)
{
    journal::BeginRound(driver.name, seed, round);
    Dice dice(seed, round);
    // ContinueDrag moves on from wherever the cursor is, so a place left over from the round
    // before would spoil a replay.
    SetCursorPos(0, 0);
    AfxCatchAll([&] { driver.play(dice); });
    InputDriver::Settle();
}

/// Plays at least one round.
void Run(const Driver& driver, Clock::duration time, unsigned seed, int firstRound)
{
    // The clock is read between rounds only, so a round begun just before the end still runs in
    // full.
    const Clock::time_point end = Clock::now() + time;
    const long long stepsBefore = journal::TotalSteps();
    int round = firstRound;
    do
        CheckForLeaks([&] { PlayRound(driver, seed, round); });
    while (++round, Clock::now() < end);

    std::printf("%s, seed %u: %d rounds, %lld steps, no fault\n", driver.name, seed, round - firstRound,
                journal::TotalSteps() - stepsBefore);
    journal::PrintTally();
}
} // namespace

int main(int count, char** arguments)
{
    bool understood = true;
    // A missing argument gives the fallback. "12x" gives 12 but clears understood, which a later
    // good argument cannot set again.
    const auto number = [&](int index, unsigned fallback) -> unsigned {
        if (index >= count)
            return fallback;
        char* end = nullptr;
        const unsigned value = std::strtoul(arguments[index], &end, 10);
        understood = understood && *end == '\0';
        return value;
    };
    // In milliseconds, so that the division among the drivers keeps fractions: 5 seconds for two
    // drivers are 2500 each.
    const std::chrono::milliseconds time = std::chrono::seconds(number(1, kDefaultSeconds));
    const unsigned seed = number(2, GetTickCount());
    const int firstRound = static_cast<int>(number(4, 0));

    std::vector<Driver> drivers = {{"records", PlayRecords, true},      {"records-damaged", PlayDamagedRecords},
                                   {"records-scales", PlayUnfitScales}, {"records-series", PlayCrowdedRecords},
                                   {"records-fonts", PlayHighFonts},    {"users", PlayUsers, true}};
    // A name keeps its driver whether or not it is a default one; an unknown name empties the
    // list, which leads to the usage text.
    std::erase_if(drivers, [&](const Driver& driver) {
        return count > 3 ? driver.name != std::string_view(arguments[3]) : !driver.byDefault;
    });
    if (!understood || drivers.empty())
    {
        std::fputs("usage: stress [SECONDS [SEED [DRIVER [ROUND]]]]\n"
                   "  DRIVER: records, records-damaged, records-scales, records-series, records-fonts or users\n",
                   stderr);
        return kBadUsage;
    }

    InstallAlarms();
    for (const Driver& driver : drivers)
        Run(driver, time / drivers.size(), seed, firstRound);
    return EXIT_SUCCESS;
}
