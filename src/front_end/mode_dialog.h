// The title's dialog in which a new game's mode is chosen.
#pragma once

#include "runtime/canvas.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// A press outside the list closes the dialog.
void mode_dialog_press(Game& game, Point at);
// A release on a row starts that mode, or switches to the other list. Tells whether it met one.
bool mode_dialog_release(Game& game, Point at);

void draw_mode_dialog(Canvas& canvas, const TitleFlags& title);

}  // namespace hotcargo::front_end
