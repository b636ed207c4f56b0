// The rules that run in every frame, on every screen.
#pragma once

#include "platform/program.h"
#include "shared/game.h"

namespace hotcargo::rules {

void on_step(Game& game, const FrameInput& input);
void on_global_release(Controller& ctrl);

}  // namespace hotcargo::rules
