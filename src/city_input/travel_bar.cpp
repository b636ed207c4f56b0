#include "city_input/travel_bar.h"

#include "rules/cancel.h"
#include "rules/end_of_game.h"
#include "shared/places.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {

// On the row that the view is bound for, also while it is still on its way there.
Box TravelBar::bounds() const {
    return places::bottom_bar + Point{game_.stage.view.x, game_.state.view_target().y};
}

void TravelBar::on_press() {
    const GameState& state = game_.state;
    // The controller has had this press first, and may have closed the small menu with it.
    if (state.at_home() || state.endgame || game_.ctrl.pressed_under_menu) return;

    if (state.last_day()) {
        rules::end_game(game_);
        accept_tap(game_, click_sound);
    } else if (nothing_in_the_way() && game_.ctrl.debounce.admits(Wait::next_frame)) {
        open_map();
    }
}

// A press under the notice or the small menu has restarted the debounce, and so stops here.
void TravelBar::on_global_press(Point at) {
    if (!game_.state.at_home() || !game_.ctrl.debounce.admits(Wait::second_frame)) return;

    const Box bar = bounds();
    // While the view slides between the rows, those bounds pass under other controls.
    if (!bar.contains(at) || !(places::bottom_bar + game_.stage.view).contains(at)) return;
    if (at.x < bar.centre().x) travel_half_press();
    if (at.x > bar.centre().x) home_half_press();
}

void TravelBar::on_step(const FrameInput& input) {
    if (input.back_held) game_.state.travel = false;
}

bool TravelBar::nothing_in_the_way() const {
    const GameState& state = game_.state;
    return state.canclick && !state.travel && !state.endgame;
}

void TravelBar::open_map() {
    game_.state.safehouse = false;
    game_.state.travel = true;
    accept_tap(game_, click_sound);
}

void TravelBar::travel_half_press() {
    if (!nothing_in_the_way()) return;

    if (game_.state.last_day()) {
        rules::end_game(game_);
        game_.ctrl.debounce.restart();
    } else {
        open_map();
    }
}

// Leads into the safe house, and from within it one level back out.
void TravelBar::home_half_press() {
    GameState& state = game_.state;
    if (nothing_in_the_way()) {
        accept_tap(game_, click_sound);
        state.oldpage = state.page;
        if (!state.safehouse) {
            state.safehouse = true;
            return;
        }
    }

    if (game_.ctrl.at_hub()) {
        state.safehouse = false;
    } else {
        rules::return_to_hub(game_.ctrl);
    }
}

}  // namespace hotcargo::city_input
