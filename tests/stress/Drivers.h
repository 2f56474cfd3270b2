// One round of each driver. A round makes its own host, and leaves nothing behind.
#pragma once

#include "tests/stress/Dice.h"

/// Loads records of one of the kinds below, chosen by the round; then draws, clicks, saves and destroys whatever came
/// of them. Loading, each draw and saving must be quick, and the process small.
void PlayRecords(Dice& dice);
/// Sound and damaged records of both layouts.
void PlayDamagedRecords(Dice& dice);
/// Sound records whose stored value scale does not fit their values.
void PlayUnfitScales(Dice& dice);
/// Sound records of hundreds or thousands of series.
void PlayCrowdedRecords(Dice& dice);
/// Sound records whose fonts are at the bounds of what a record may hold, with long texts.
void PlayHighFonts(Dice& dice);

/// Lets a user and a host program loose on several charts.
void PlayUsers(Dice& dice);
