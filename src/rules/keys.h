// What the menu key and the back key open and close.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

void on_menu_key(const GameState& state, Controller& ctrl);
void on_back_key(Game& game);

}  // namespace hotcargo::rules
