// Buying and selling weapons: how many can change hands, and the commits.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// How many of each weapon the cash, the free room and the city's stock allow.
void trade_limits(GameState& state);

// Each limit scaled by the slider, and never less than one.
void buy_amount(const GameState& state, Controller& ctrl);
void sell_amount(const GameState& state, Controller& ctrl);

// Buys the amount that the open buy dialog shows, and saves.
void finalize(Game& game);

// Sells the amount that the open sell dialog shows, or everything once the game has ended,
// and saves.
void finalize_sale(Game& game);

}  // namespace hotcargo::rules
