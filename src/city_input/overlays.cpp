/*
 * Each press handler tests where the press fell and what guards it, then changes the game state or
 * the stage. small_menu_lock has to run before them, since small_menu_press may close the menu and
 * the travel bar asks later whether it was open when the press began.
 */
#include "city_input/overlays.h"

#include "city_input/hit_boxes.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

constexpr Box top_bar_box{0, 0, 236, 97};
constexpr Band news_row{518, 580};
constexpr Band restart_row{580, 647};

// Goes round from debt to loanedout to bankedout and back to debt.
FinanceLine next(FinanceLine line) {
    if (line == FinanceLine::debt) return FinanceLine::loanedout;
    return line == FinanceLine::loanedout ? FinanceLine::bankedout : FinanceLine::debt;
}

}  // namespace

void small_menu_lock(Controller& ctrl) {
    ctrl.pressed_under_menu = ctrl.smallmenu;
    if (ctrl.smallmenu) ctrl.debounce.restart();
}

void top_bar_press(Game& game, Point on_market) {
    if (!top_bar_box.contains(on_market) || !game.ctrl.debounce.admits(Wait::second_frame)) return;
    game.state.pagetop = next(game.state.pagetop);
    tap_feedback(game, second_click_sound);
}

void travel_map_press(Game& game, Point on_market) {
    GameState& state = game.state;
    const CityInfo* city = city_at(on_market);
    // The city the player is already in is no destination, so a press on it costs no day and
    // leaves the map open.
    if (!city || city->id == state.room_at) return;
    if (!game.ctrl.debounce.admits(Wait::twelfth_frame)) return;

    tap_feedback(game, second_click_sound);
    state.room_at = city->id;
    ++state.day;
    state.travel = false;
    game.stage.enter(Screen::city);
}

void small_menu_press(Game& game, Point on_market) {
    Controller& ctrl = game.ctrl;
    if (!ctrl.smallmenu) return;

    // Both bands leave out their edges, so a press at a height of exactly 580 meets neither row.
    if (news_row.contains(on_market) && ctrl.random_slots.front()) {
        game.state.randomevents = true;
        ctrl.smallmenu = false;
        tap_feedback(game, second_click_sound);
    } else if (restart_row.contains(on_market)) {
        tap_feedback(game, second_click_sound);
        game.stage.restart();
    } else if (on_market.y < screen_size.height - art::small_menu_panel.size.height) {
        ctrl.smallmenu = false;
    }
}

}  // namespace hotcargo::city_input
