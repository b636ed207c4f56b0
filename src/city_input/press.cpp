/*
 * Passes each press down a fixed chain of handlers, chosen by the screen. In a city the press
 * arrives in sheet coordinates, and the corner of the market or the safe house is taken off it for
 * handlers that work within one row. Handlers change shared state as they go, so a later one sees
 * what an earlier one did.
 */
#include "city_input/press.h"

#include "city_input/end_screen.h"
#include "city_input/market.h"
#include "city_input/overlays.h"
#include "city_input/pages.h"
#include "city_input/safe_house.h"
#include "city_input/title.h"
#include "rules/cancel.h"

namespace hotcargo::city_input {
namespace {

void press_on_title(Game& game, Point at) {
    exit_prompt_press(game, at);
    // Has to come before the buttons: a press at (240, 630) lies in both the high scores button
    // and the leaderboard band, and would open one and then the other.
    if (game.ctrl.highscores) high_score_screen_press(game, at);
    title_buttons_press(game, at);
}

void press_in_play(Game& game, Point on_sheet, bool took_down_notice) {
    const GameState& state = game.state;
    const Point on_market = on_sheet - market_corner(game.stage.view);
    const Point in_safe_house = on_sheet - safe_house_corner(game.stage.view);

    if (!game.ctrl.smallmenu) {
        if (state.safehouse) safe_house_purchase_press(game, on_sheet);
        if (!state.travel && !state.safehouse && !took_down_notice) {
            tier_unlock_press(game, on_market);
            page_arrows_press(game, on_market);
            market_press(game, on_sheet);
        }
        if (state.travel) travel_map_press(game, on_market);
        garage_press(game, in_safe_house);
    }
    // Comes after the block above, so the press that closes the menu has already been kept from
    // the page controls.
    small_menu_press(game, on_market);
    hub_press(game, in_safe_house);
    finance_press(game, in_safe_house);
}

void press_in_city(Game& game, Point on_sheet) {
    const Point on_market = on_sheet - market_corner(game.stage.view);

    // The answer is kept because the notice is already down by the time the market is reached.
    const bool took_down_notice = rules::take_down_notice(game.state, game.ctrl);
    small_menu_lock(game.ctrl);
    top_bar_press(game, on_market);
    if (game.state.endgame) {
        end_screen_press(game, on_market);
    } else {
        press_in_play(game, on_sheet, took_down_notice);
    }
}

}  // namespace

void on_global_press(Game& game, Point on_sheet) {
    if (game.on(Screen::title)) press_on_title(game, on_sheet);
    if (game.on(Screen::city)) press_in_city(game, on_sheet);
}

}  // namespace hotcargo::city_input
