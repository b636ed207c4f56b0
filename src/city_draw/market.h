// The weapons' rows on their pages, and the trade dialog that is open.
#pragma once

#include "runtime/canvas.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

// Also notes where each row was drawn, which is where it takes presses from then on.
void buy_sell_draw(Canvas& canvas, const GameState& state, Controller& ctrl, Point view);

}  // namespace hotcargo::city_draw
