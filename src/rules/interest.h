// Interest on the debt, the money lent out and the bank: by the trip, or by the clock.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

void grow_debt(GameState& state);

// The lending and bank interest of an arrival, once its loan events have been rolled.
void arrival_interest(Game& game);

// Counts one frame of a time-attack game; every ten seconds all three balances take a step.
void interest_tick(Game& game);

}  // namespace hotcargo::rules
