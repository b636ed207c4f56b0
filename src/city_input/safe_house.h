// Presses on the safe-house row: its purchase, its hub, the garage, the loans and the bank.
#pragma once

#include "shared/game.h"

namespace hotcargo::city_input {

void safe_house_purchase_press(Game& game, Point on_sheet);
void garage_press(Game& game, Point in_safe_house);
void hub_press(Game& game, Point in_safe_house);
void finance_press(Game& game, Point in_safe_house);

}  // namespace hotcargo::city_input
