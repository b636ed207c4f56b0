// What the controller does when a screen is entered: the new game, the arrival and its save.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// Gives every field that lasts one screen its entry value.
void on_create(Game& game);

// Whether this arrival is on the halfway day or the last day of a day-limited game.
bool interstitial_due(const GameState& state);

// Counts this start of the game, and tells whether it is one that asks for a rating.
bool count_play(Settings& settings);

void new_game(GameState& state);

void on_room_start(Game& game);

// Rolls the events and the market of the city in `room_at`; on the title, the base market alone.
void room_start(Game& game);

}  // namespace hotcargo::rules
