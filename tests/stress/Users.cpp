/*
 * A random user works one host, first step by step with real input and then in a posted rush,
 * before saving is checked at the end.
 */
#include "tests/stress/Checks.h"
#include "tests/stress/Drivers.h"
#include "tests/stress/Journal.h"
#include "tests/stress/RandomUser.h"

void PlayUsers(Dice& dice)
{
    constexpr int kSteps = 200;
    constexpr int kRushedSteps = 150;
    TestHost host;
    RandomHost program(host, dice);
    for (int charts = dice.Between(0, 3); charts > 0; --charts)
        program.AddChart();
    RandomUser user(host, program, dice);
    user.Play(kSteps);
    user.Rush(kRushedSteps);

    journal::Step("save and close");
    CheckSaving(host);
}
