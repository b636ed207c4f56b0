// The sixteen pages of the tutorial.
#pragma once

#include <vector>

#include "front_end/tutorial_page.h"
#include "shared/game_state.h"

namespace hotcargo::front_end {

// They quote the interest rate and the safe house's price of the mode just chosen, if any.
std::vector<TutorialPage> tutorial_pages(const GameState& state);

}  // namespace hotcargo::front_end
