// All that a handler works on: the state, the current screen's fields, the stage and the platform.
#pragma once

#include "platform/platform.h"
#include "runtime/stage.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo {

// What stands over the title. The title menu owns these; the controller reads and closes them.
struct TitleFlags {
    bool newload = false;    // the choice between New game and Continue
    bool dayselect = false;  // the mode dialog
    bool ta = false;         // which shows the time-attack list
    bool options = false;
    bool legal = false;
    bool hider = false;  // the rate-us prompt
};

struct Game {
    Platform platform;
    Stage& stage;
    GameState state = {};
    Controller ctrl = {};
    TitleFlags title = {};

    bool on(Screen screen) const { return stage.screen() == screen; }
};

}  // namespace hotcargo
