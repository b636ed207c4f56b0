// The tally at the end of a game, and the title's table of best scores.
#pragma once

#include "platform/platform.h"
#include "runtime/canvas.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

void draw_tally(Canvas& canvas, const GameState& state, const Controller& ctrl, Point view);
void draw_high_score_table(Canvas& canvas, HighScoreTab tab, Settings& settings);

}  // namespace hotcargo::city_draw
