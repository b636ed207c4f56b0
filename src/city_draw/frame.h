// Everything that the game controller draws, layer over layer.
#pragma once

#include "runtime/canvas.h"
#include "shared/game.h"

namespace hotcargo::city_draw {

// What lies behind a city's pages and its safe-house row.
void draw_backdrop(Canvas& canvas, const GameState& state, Point view);

// Changes nothing of the game but the row positions and highlights in the controller.
void on_draw(Canvas& canvas, Game& game);

}  // namespace hotcargo::city_draw
