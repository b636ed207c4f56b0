#include "rules/finance.h"

#include <algorithm>
#include <cmath>

#include "rules/cancel.h"
#include "shared/rounding.h"
#include "shared/saved_game.h"

namespace hotcargo::rules {
namespace {

// Only whole dollars move, so the bank's odd cents are nothing to withdraw.
bool something_to_move(double limit) {
    return limit >= 1;
}

double amount_at(double fraction, const FinanceInfo& kind, const GameState& state) {
    // The limit can vanish under an open dialog, as when interest takes the debt past the cap.
    const double limit = kind.limit(state);
    if (!something_to_move(limit)) return 0;

    const double amount = std::min(round_half_up(limit * fraction), std::floor(limit));
    return amount == 0 ? kind.least : amount;
}

}  // namespace

void finance_amounts(const GameState& state, Controller& ctrl) {
    for (const FinanceInfo& kind : finance_dialogs) {
        ctrl.finance[kind.id].amount = amount_at(ctrl.sliderpercent, kind, state);
    }
}

bool open_finance(const GameState& state, Controller& ctrl, const FinanceInfo& kind) {
    const bool on_its_screen = state.safehouse && state.safehouseowned && ctrl.shows(kind.screen);
    if (!on_its_screen || ctrl.finance_dialog_open(kind.screen)) return false;
    if (!something_to_move(kind.limit(state))) return false;

    ctrl.finance[kind.id].open = true;
    ctrl.sliderpercent = kind.opening_fraction;
    return true;
}

void finalize_finance(Game& game, const FinanceInfo& kind) {
    FinanceDialog& dialog = game.ctrl.finance[kind.id];
    game.state.*kind.balance += kind.balance_sign * dialog.amount;
    game.state.money += kind.cash_sign * dialog.amount;
    dialog.open = false;
    rest_slider(game.ctrl);
    save_game(game);
}

}  // namespace hotcargo::rules
