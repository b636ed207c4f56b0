// Turning the market's pages, and unlocking the tiers on them.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

void tier_unlock_press(Game& game, Point on_market);
void page_arrows_press(Game& game, Point on_market);

}  // namespace hotcargo::city_input
