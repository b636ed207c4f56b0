#include "city_input/market.h"

#include "city_input/dialog.h"
#include "rules/trades.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

constexpr Box buy_row{120, 246, 365, 306};
constexpr Box sell_row{120, 335, 365, 395};

// Each of these tells whether the press did something.

// Opens the one dialog that makes sense, or the choice when both do.
bool icon_press(TradeDialog& dialog, const WeaponState& weapon) {
    const bool can_buy = weapon.maxbuy != 0;
    const bool can_sell = weapon.held > 0;
    dialog.buysell = can_buy && can_sell;
    dialog.yes = can_buy && !can_sell;
    dialog.no = can_sell && !can_buy;
    return dialog.open();
}

bool choice_press(TradeDialog& dialog, const WeaponState& weapon, Point on_market) {
    dialog.yes = buy_row.contains(on_market) && weapon.maxbuy != 0;
    dialog.no = sell_row.contains(on_market);
    dialog.buysell = !dialog.yes && !dialog.no;
    return !dialog.buysell;
}

// The icon stays on its page; a dialog follows the view, also while a page is still turning.
bool weapon_trade_press(Game& game, const WeaponInfo& info, Point on_sheet) {
    TradeDialog& dialog = game.ctrl.dialogs[info.id];
    const WeaponState& weapon = game.state.weapons[info.id];
    const Point on_market = on_sheet - market_corner(game.stage.view);

    if (dialog.buysell) return choice_press(dialog, weapon, on_market);
    if (dialog.yes) return dialog_press(game, on_market, rules::finalize);
    if (dialog.no) return dialog_press(game, on_market, rules::finalize_sale);

    const Box icon = info.icon().bounds(page_corner(info.page) + game.ctrl.rows[info.id].position);
    return icon.contains(on_sheet) && !game.ctrl.trade_dialog_open() && icon_press(dialog, weapon);
}

}  // namespace

void market_press(Game& game, Point on_sheet) {
    const GameState& state = game.state;
    if (!state.page_unlocked(state.page) || !game.ctrl.debounce.admits(Wait::next_frame)) return;

    for (const WeaponInfo& weapon : weapon_catalogue) {
        if (weapon.page == state.page && weapon_trade_press(game, weapon, on_sheet)) {
            accept_tap(game, second_click_sound);
            return;
        }
    }
}

}  // namespace hotcargo::city_input
