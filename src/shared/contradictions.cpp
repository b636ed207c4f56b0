/*
 * Checks a game's fields against one another, from the mode and calendar through the load and the
 * open dialogs to the end of the game. Each helper answers yes or no for one group, and the last
 * function turns the first failure into a short message. The fields must already be in range one
 * by one, since `state.vehicle` is used as an index unchecked.
 */
#include "shared/contradictions.h"

#include <algorithm>
#include <initializer_list>

namespace hotcargo {
namespace {

int how_many(std::initializer_list<bool> flags) {
    return static_cast<int>(std::ranges::count(flags, true));
}

// A time attack is judged by its clock alone. Otherwise the final day itself passes, but not with
// `travel` set on it.
bool calendar_fits_mode(const GameState& state) {
    if (state.time_attack()) return state.timem <= state.maxm;
    return state.day <= state.max_day && !(state.travel && state.last_day());
}

// `inventory` repeats the sum of the holdings, so both must agree. Holdings of 3 and 4 need an
// inventory of 7, and a load of exactly 7 still fits.
bool load_fits(const GameState& state) {
    int held = 0;
    for (const WeaponState& weapon : state.weapons) held += weapon.held;
    return state.inventory == held && held <= vehicle_catalogue[state.vehicle].load;
}

// Flags are added up over all weapons, so two dialogs fail whether they belong to one weapon or to
// two.
bool trade_dialogs_fit(const GameState& state, const Controller& ctrl) {
    const bool has_room = state.inventory < vehicle_catalogue[state.vehicle].load;
    int open = 0;
    for (const WeaponInfo& info : weapon_catalogue) {
        const TradeDialog& dialog = ctrl.dialogs[info.id];
        const WeaponState& weapon = state.weapons[info.id];
        // Enough for a single unit: money equal to the cost passes, and so does one free place.
        const bool can_buy = has_room && weapon.stock > 0 && state.money >= weapon.cost;

        if (dialog.open() && (state.page != info.page || state.safehouse)) return false;
        // The choice between buying and selling needs something to sell, just as the sell dialog
        // does.
        if ((dialog.buysell || dialog.no) && weapon.held == 0) return false;
        if (dialog.yes && !can_buy) return false;
        open += how_many({dialog.buysell, dialog.yes, dialog.no});
    }
    return open <= 1;
}

bool safe_house_screens_fit(const GameState& state, const Controller& ctrl) {
    // With the garage, Loans and Bank all shut, there is nothing here that needs a house.
    if (!ctrl.at_hub() && !(state.safehouseowned && state.at_home())) return false;
    for (const VehicleInfo& vehicle : vehicle_catalogue) {
        // Only vehicles later in the order than the current one can be bought, so a confirmation
        // for the current one fails.
        const bool on_offer = ctrl.garage && vehicle.id > state.vehicle;
        if (ctrl.vehicles[vehicle.id].yes && !on_offer) return false;
    }
    for (const FinanceInfo& kind : finance_dialogs) {
        if (ctrl.finance[kind.id].open && !ctrl.shows(kind.screen)) return false;
    }
    return how_many({ctrl.garage, ctrl.moneyhouse, ctrl.bank}) <= 1 &&
           std::ranges::count_if(ctrl.vehicles, &GarageRow::yes) <= 1 &&
           std::ranges::count_if(ctrl.finance, &FinanceDialog::open) <= 1;
}

// Only a game with `safehouse` set is tested; the others pass at once.
bool row_fits(const GameState& state, const Controller& ctrl) {
    return !state.safehouse ||
           (state.at_home() && !state.travel && !state.endgame && !ctrl.smallmenu);
}

bool not_begun(const GameState& state) {
    return state.day == 1 && !state.endgame && state.view_target() == Point{};
}

}  // namespace

std::optional<std::string_view> find_contradiction(Screen screen, const GameState& state,
                                                   const Controller& ctrl) {
    if (!find_mode(state.max_day, state.maxm)) return "no such mode";
    if (!calendar_fits_mode(state)) return "the day or the clock does not fit the mode";
    if (!load_fits(state)) return "the load does not fit the holdings or the vehicle";
    if (!trade_dialogs_fit(state, ctrl)) return "an impossible trade is open";
    if (!safe_house_screens_fit(state, ctrl)) return "an impossible safe-house screen is open";
    if (!row_fits(state, ctrl)) return "the safe house cannot be in view";
    // Later days are normal on a city screen, so this applies to the pick alone.
    if (screen == Screen::home_pick && !not_begun(state)) return "begun without a home city";
    if (ctrl.executefinal && !state.endgame) return "sold up before the end";
    return std::nullopt;
}

}  // namespace hotcargo
