// The best score of each mode: kept on the device, and posted to the leaderboard.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// Writes any missing key as 0, and copies the not-yet-posted flags into the state.
void mirror_high_scores(GameState& state, Settings& settings);

// Stores an ended game's score if it is the mode's best, and posts it when signed in.
void record_score(Game& game);

// Posts every best that was stored while signed out.
void post_unposted_bests(const Game& game);

}  // namespace hotcargo::rules
