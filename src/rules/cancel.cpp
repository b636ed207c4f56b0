/*
 * Closes dialogs and screens by clearing flags in the shared controller; both ways out of a
 * safe-house screen end in the same helper, which also rests the slider.
 */
#include "rules/cancel.h"

namespace hotcargo::rules {
namespace {

void close_safe_house_dialogs(Controller& ctrl) {
    for (GarageRow& vehicle : ctrl.vehicles) vehicle.yes = false;
    for (FinanceDialog& dialog : ctrl.finance) dialog.open = false;
    rest_slider(ctrl);
}

}  // namespace

bool take_down_notice(GameState& state, Controller& ctrl) {
    if (!state.randomevents) return false;
    state.randomevents = false;
    // The debounce restarts only when a notice was really taken down.
    ctrl.debounce.restart();
    return true;
}

void rest_slider(Controller& ctrl) {
    ctrl.movebuyslider = false;
    ctrl.sliderpercent = 1;
}

void cancel(Controller& ctrl) {
    ctrl.highscores = false;
    for (TradeDialog& dialog : ctrl.dialogs) dialog.close();

    // These checks must come before the dialogs are closed below. With a loan dialog open, the
    // first call closes just the dialog and the second closes the screen.
    if (!ctrl.vehicle_confirmation_open()) ctrl.garage = false;
    if (!ctrl.finance_dialog_open(FinanceScreen::loans)) ctrl.moneyhouse = false;
    if (!ctrl.finance_dialog_open(FinanceScreen::bank)) ctrl.bank = false;
    close_safe_house_dialogs(ctrl);
}

void return_to_hub(Controller& ctrl) {
    ctrl.garage = ctrl.moneyhouse = ctrl.bank = false;
    close_safe_house_dialogs(ctrl);
}

}  // namespace hotcargo::rules
