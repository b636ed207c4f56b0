// The safe-house row: the offer to buy it, then its hub, garage, loans and bank.
#pragma once

#include "runtime/canvas.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

void draw_safe_house_title(Canvas& canvas, const GameState& state, const Controller& ctrl,
                           Point view);
void draw_safe_house_offer(Canvas& canvas, const GameState& state, Point view);

// Also notes where each of the garage's rows was drawn.
void safehouse_draw(Canvas& canvas, const GameState& state, Controller& ctrl, Point view);

}  // namespace hotcargo::city_draw
