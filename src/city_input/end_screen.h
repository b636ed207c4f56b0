// Presses on the end screen: hurrying the tally, leaving the game, and signing in.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

void end_screen_press(Game& game, Point on_market);

}  // namespace hotcargo::city_input
