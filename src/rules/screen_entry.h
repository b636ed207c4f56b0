// What the controller does when a screen is entered: the new game, the arrival and its save.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// Gives every field that lasts one screen its entry value.
void on_create(Game& game);

// Whether this arrival is on the halfway day or the last day of a day-limited game.
bool interstitial_due(const GameState& state);

// Gives the whole state its new-game values.
void on_game_start(GameState& state);

void on_room_start(Game& game);

// Rolls the events and the market of the city in `room_at`; on the title, the base market alone.
void room_start(Game& game);

}  // namespace hotcargo::rules
