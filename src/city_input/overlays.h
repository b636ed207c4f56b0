// Presses on what lies over a city's pages: the top bar, the map and the small menu.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

// Shuts every debounced control to a press that begins under the small menu.
void small_menu_lock(Controller& ctrl);

void top_bar_press(Game& game, Point on_market);
void travel_map_press(Game& game, Point on_market);
void small_menu_press(Game& game, Point on_market);

}  // namespace hotcargo::city_input
