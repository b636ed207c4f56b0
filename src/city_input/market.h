// Trading by touch: a weapon's icon opens its dialog, and the dialog commits or cancels.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

void market_press(Game& game, Point on_sheet);

}  // namespace hotcargo::city_input
