/*
 * Turns slider positions into unit counts and commits trades. Amounts are shares of the limits,
 * and a commit moves the amount last derived, so both have to be current when it runs. Buying and
 * selling share one exchange, which keeps held units, city stock, total inventory and cash in
 * step.
 */
#include "rules/trades.h"

#include <algorithm>
#include <cmath>

#include "rules/cancel.h"
#include "shared/rounding.h"
#include "shared/saved_game.h"

namespace hotcargo::rules {
namespace {

int slider_share(const Controller& ctrl, int limit) {
    // Half of 9 rounds up to 5. A limit of 0 still gives 1, so whether a trade is possible shows
    // in the limit and not here.
    return std::max(1, static_cast<int>(round_half_up(limit * ctrl.sliderpercent)));
}

// Moves units from the city to the player, or back when negative, at the city's price.
void exchange(Game& game, Weapon k, int units) {
    WeaponState& weapon = game.state.weapons[k];
    weapon.held += units;
    weapon.stock -= units;
    game.state.inventory += units;
    game.state.money -= weapon.cost * units;

    game.ctrl.dialogs[k].close();
    rest_slider(game.ctrl);
}

void buy(Game& game, Weapon k, int units) {
    WeaponState& weapon = game.state.weapons[k];
    // Holds the total paid for the held units, not a price per unit: 10 bought at 5 add 50.
    weapon.average += weapon.cost * units;
    exchange(game, k, units);
}

// Takes away the sold units' share of what was paid: selling 3 of 9 that cost 90 leaves 60. This
// goes before the exchange, which changes the held count that it divides by.
void sell(Game& game, Weapon k, int units) {
    WeaponState& weapon = game.state.weapons[k];
    // Selling out leaves exactly nothing, where the subtraction could leave a speck below zero.
    weapon.average -= units == weapon.held ? weapon.average : weapon.average / weapon.held * units;
    exchange(game, k, -units);
}

}  // namespace

void trade_limits(GameState& state) {
    if (state.room_at == Room::main) return;

    const int buyviainventory = state.max_inventory - state.inventory;
    for (WeaponState& weapon : state.weapons) {
        const double buyviamoney = std::floor(state.money / weapon.cost);
        const int available = std::min(buyviainventory, weapon.stock);
        // Compared before the cast, so a quotient too large for an int is never converted. With
        // cash 100, cost 30, stock 2 and ample room, the cash allows 3 and the stock decides on 2.
        weapon.maxbuy = buyviamoney < available ? static_cast<int>(buyviamoney) : available;
        weapon.maxsell = weapon.held;
    }
}

void buy_amount(const GameState& state, Controller& ctrl) {
    for (const WeaponInfo& weapon : weapon_catalogue) {
        ctrl.dialogs[weapon.id].buyamount = slider_share(ctrl, state.weapons[weapon.id].maxbuy);
    }
}

void sell_amount(const GameState& state, Controller& ctrl) {
    for (const WeaponInfo& weapon : weapon_catalogue) {
        ctrl.dialogs[weapon.id].sellamount = slider_share(ctrl, state.weapons[weapon.id].maxsell);
    }
}

void finalize(Game& game) {
    for (const WeaponInfo& weapon : weapon_catalogue) {
        const TradeDialog& dialog = game.ctrl.dialogs[weapon.id];
        if (dialog.yes) buy(game, weapon.id, dialog.buyamount);
    }
    save_game(game);
}

void finalize_sale(Game& game) {
    for (const WeaponInfo& weapon : weapon_catalogue) {
        const TradeDialog& dialog = game.ctrl.dialogs[weapon.id];
        const int held = game.state.weapons[weapon.id].held;
        // The sell amount is at least 1 even with nothing held, so without this check a sale could
        // divide by zero.
        if (held == 0) continue;

        if (game.state.endgame) {
            sell(game, weapon.id, held);
        } else if (dialog.no) {
            sell(game, weapon.id, dialog.sellamount);
        }
    }
    save_game(game);
}

}  // namespace hotcargo::rules
