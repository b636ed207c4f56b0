// How a game ends: the final sale, the score, and the tally that counts up to it.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

void end_game(Game& game);

// One frame of an ended game; nothing while it is still being played.
void end_of_game_step(Game& game);

}  // namespace hotcargo::rules
