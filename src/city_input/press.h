// What the game controller does with a press.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

// One pass over every control, in a fixed order. Nothing has the focus and a press may reach
// several controls; the debounce, which most of them restart, keeps it from acting twice.
void on_global_press(Game& game, Point on_sheet);

}  // namespace hotcargo::city_input
