// One round of each driver. A round makes its own host, and leaves nothing behind.
#pragma once

#include "tests/stress/Dice.h"

/// Loads sound and damaged records of both layouts; then draws, clicks, saves and destroys whatever came of them.
void PlayRecords(Dice& dice);

/// Lets a user and a host program loose on several charts.
void PlayUsers(Dice& dice);
