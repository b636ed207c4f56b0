// Draws a weapon's stock and price for the city that the player has just reached.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

void roll_market(Game& game, const WeaponInfo& weapon);

}  // namespace hotcargo::rules
