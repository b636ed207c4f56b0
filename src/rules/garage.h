// Buying a larger vehicle.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

bool vehicle_offered(const GameState& state, const VehicleInfo& vehicle);

// Buys the vehicle whose confirmation is open, and saves.
void finalize_vehicle(Game& game);

}  // namespace hotcargo::rules
