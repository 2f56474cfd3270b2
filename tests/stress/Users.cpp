#include "tests/stress/Checks.h"
#include "tests/stress/Drivers.h"
#include "tests/stress/Journal.h"
#include "tests/stress/RandomUser.h"

void PlayUsers(Dice& dice)
{
    constexpr int kSteps = 250;
    TestHost host;
    RandomHost program(host, dice);
    for (int charts = dice.Between(0, 3); charts > 0; --charts)
        program.AddChart();
    RandomUser(host, program, dice).Play(kSteps);

    journal::Step("save and close");
    CheckSaving(host);
}
