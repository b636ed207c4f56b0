// Closing dialogs without committing them.
#pragma once

#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo::rules {

// Whether there was a notice to take down.
bool take_down_notice(GameState& state, Controller& ctrl);

// Ends any drag and puts the slider back to the whole amount.
void rest_slider(Controller& ctrl);

// Goes up one level: a safe-house screen loses its open dialog, or closes if it has none.
// Weapon dialogs and the title's high scores always close.
void cancel(Controller& ctrl);

// Goes straight back to the hub, closing a screen together with its dialog.
void return_to_hub(Controller& ctrl);

}  // namespace hotcargo::rules
