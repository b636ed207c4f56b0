// What covers a whole screen for a moment: the travel map, the small menu and the exit prompt.
#pragma once

#include "runtime/canvas.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

void draw_travel_map(Canvas& canvas, const GameState& state, Point view);
void draw_small_menu(Canvas& canvas, const Controller& ctrl, Point view);
void draw_exit_prompt(Canvas& canvas);

}  // namespace hotcargo::city_draw
