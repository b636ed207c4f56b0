// Tells a state that play can reach from one whose fields, each sound alone, cannot go together.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/stage.h"
#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo {

// The first thing wrong with a game on a city screen or the home-city pick, in a few words.
std::optional<std::string_view> find_contradiction(Screen screen, const GameState& state,
                                                   const Controller& ctrl);

}  // namespace hotcargo
