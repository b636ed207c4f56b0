/*
 * Takes the player through the safe house in stages: the purchase, then the hub, whose icons raise
 * a flag on the controller for the garage, the loans or the bank, then the dialogs behind them.
 * The hub and the garage answer only in an owned safe house and once the debounce admits the
 * press. Money and ownership live in the game state, while the controller holds which room or
 * dialog is open.
 */
#include "city_input/safe_house.h"

#include "city_input/dialog.h"
#include "rules/cancel.h"
#include "rules/finance.h"
#include "rules/garage.h"
#include "shared/places.h"
#include "shared/saved_game.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

bool owned_and_ready(const Game& game) {
    return game.state.safehouse && game.state.safehouseowned &&
           game.ctrl.debounce.admits(Wait::second_frame);
}

// Whether the press did something.
bool vehicle_press(Game& game, const VehicleInfo& vehicle, Point at) {
    GarageRow& row = game.ctrl.vehicles[vehicle.id];
    // An open confirmation takes the press whole, and the vehicle's icon is not tested.
    if (row.yes) return dialog_press(game, at, rules::finalize_vehicle);

    // While any vehicle's confirmation is open the other icons are dead, so a second one cannot
    // open beside it.
    row.yes =
        !game.ctrl.vehicle_confirmation_open() && vehicle.icon().bounds(row.position).contains(at);
    return row.yes;
}

void finance_icon_press(Game& game, const FinanceInfo& kind, Point at) {
    TapDebounce& debounce = game.ctrl.debounce;
    if (!kind.icon->bounds(kind.place).contains(at)) return;
    if (kind.debounced && !debounce.admits(Wait::second_frame)) return;
    if (!rules::open_finance(game.state, game.ctrl, kind)) return;

    // finance_press hands the same press to the dialog as soon as it is open, and the restart
    // keeps it from acting there.
    if (kind.debounced) debounce.restart();
    tap_feedback(game, second_click_sound);
}

void finance_dialog_press(Game& game, const FinanceInfo& kind, Point at) {
    // In a debounced dialog the confirm box needs only the shorter wait, while a press anywhere
    // else has to wait for the second frame.
    const bool slow = kind.debounced && !confirm_box.contains(at);
    if (!game.ctrl.debounce.admits(slow ? Wait::second_frame : Wait::next_frame)) return;

    const auto commit = [&](Game& confirmed) { rules::finalize_finance(confirmed, kind); };
    if (dialog_press(game, at, commit)) accept_tap(game, second_click_sound);
}

}  // namespace

void safe_house_purchase_press(Game& game, Point on_sheet) {
    GameState& state = game.state;
    const Point view = game.stage.view;
    if (state.safehouseowned || !state.at_home()) return;
    // Exactly the price is not enough: at a cost of 1000 it takes more than 1000 in hand.
    if (state.money <= state.terms.safehousecost) return;
    if (!purchase_box.contains(on_sheet - safe_house_corner(view))) return;
    // The box slides up from under the bar, where the second touch of a double tap would find it.
    if (places::bottom_bar.touches(on_sheet - view)) return;

    state.money -= state.terms.safehousecost;
    state.safehouseowned = true;
    save_game(game);
    accept_tap(game, second_click_sound);
}

void garage_press(Game& game, Point in_safe_house) {
    if (!owned_and_ready(game) || !game.ctrl.garage) return;

    for (const VehicleInfo& vehicle : vehicle_catalogue) {
        if (rules::vehicle_offered(game.state, vehicle) &&
            vehicle_press(game, vehicle, in_safe_house)) {
            accept_tap(game, second_click_sound);
            // One press acts on one vehicle; going on could let it meet another one's icon or
            // dialog as well.
            return;
        }
    }
}

void hub_press(Game& game, Point in_safe_house) {
    Controller& ctrl = game.ctrl;
    if (!owned_and_ready(game) || !ctrl.at_hub()) return;

    if (art::door_icon.bounds(places::door_icon).contains(in_safe_house)) {
        // The travel bar notes oldpage when its home half is pressed, so the door leads back to
        // the market page the player came from.
        game.state.page = game.state.oldpage;
        game.state.safehouse = false;
        rules::cancel(ctrl);
    } else if (art::garage_icon.bounds(places::garage_icon).contains(in_safe_house)) {
        ctrl.garage = true;
    } else if (art::finance_icon.bounds(places::finance_icon).contains(in_safe_house)) {
        ctrl.moneyhouse = true;
    } else if (art::bank_icon.bounds(places::bank_icon).contains(in_safe_house)) {
        ctrl.bank = true;
    } else {
        return;
    }
    accept_tap(game, second_click_sound);
}

void finance_press(Game& game, Point in_safe_house) {
    for (const FinanceInfo& kind : finance_dialogs) {
        finance_icon_press(game, kind, in_safe_house);
        if (game.ctrl.finance[kind.id].open) finance_dialog_press(game, kind, in_safe_house);
    }
}

}  // namespace hotcargo::city_input
