// The title's options: two toggles, two links and the legal notice. Only the back key closes it.
#pragma once

#include "runtime/canvas.h"
#include "shared/game.h"

namespace hotcargo::front_end {

void options_menu_release(Game& game, Point at);
void draw_options_menu(Canvas& canvas, const TitleFlags& title, Settings& settings);

}  // namespace hotcargo::front_end
