/*
 * Offers vehicles by cash and id, and turns an open confirmation into a purchase.
 */
#include "rules/garage.h"

#include "rules/cancel.h"
#include "shared/saved_game.h"

namespace hotcargo::rules {

bool vehicle_offered(const GameState& state, const VehicleInfo& vehicle) {
    // Only an id above the current one qualifies, and cash equal to the cost is enough.
    return state.vehicle < vehicle.id && state.money >= vehicle.cost;
}

void finalize_vehicle(Game& game) {
    for (const VehicleInfo& vehicle : vehicle_catalogue) {
        bool& confirming = game.ctrl.vehicles[vehicle.id].yes;
        if (!confirming) continue;

        game.state.vehicle = vehicle.id;
        game.state.money -= vehicle.cost;
        confirming = false;
        rest_slider(game.ctrl);
    }
    save_game(game);
}

}  // namespace hotcargo::rules
