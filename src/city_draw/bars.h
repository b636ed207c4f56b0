// The top bar with its figures, and the bottom bar.
#pragma once

#include "runtime/canvas.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

void draw_bars(Canvas& canvas, const GameState& state, Point view);
void draw_top_bar_lines(Canvas& canvas, const GameState& state, const Controller& ctrl, Point view);

}  // namespace hotcargo::city_draw
