// Rolls an arrival's random events into the notice slots.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// Clears the news and rolls the events that every city shares.
void roll_loan_events(Game& game);

// Rolls the current city's events that are due before this weapon's market draw.
void roll_city_events(Game& game, Weapon before);

}  // namespace hotcargo::rules
