// The controller's share of the title: the exit prompt, two of the buttons, and the high scores.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

void exit_prompt_press(Game& game, Point at);
void high_score_screen_press(Game& game, Point at);
void title_buttons_press(Game& game, Point at);

}  // namespace hotcargo::city_input
