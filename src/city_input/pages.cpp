/*
 * Turns pages and sells tiers, and saves the game after each change. A press is offered to the
 * tier first and then to the arrows, both for the page on show at that moment.
 */
#include "city_input/pages.h"

#include "city_input/hit_boxes.h"
#include "shared/places.h"
#include "shared/saved_game.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

constexpr Box left_arrow_box = art::page_arrow::left.bounds(places::left_arrow);
constexpr Box right_arrow_box = art::page_arrow::right.bounds(places::right_arrow);

void turn_page(Game& game, int by) {
    game.state.page += by;
    save_game(game);
    page_feedback(game, page_turn_sound);
}

}  // namespace

void tier_unlock_press(Game& game, Point on_market) {
    GameState& state = game.state;
    const TierInfo* tier = tier_on_page(state.page);
    if (!tier || state.tiers[tier->id]) return;
    // The money must exceed the cost: with 500 in hand a tier at 500 stays locked.
    if (state.money <= tier->cost || !purchase_box.contains(on_market)) return;
    // The box comes up under the finger after a trip, the notice, Continue or a page turn.
    if (!game.ctrl.debounce.admits(Wait::twelfth_frame)) return;

    state.money -= tier->cost;
    state.tiers[tier->id] = true;
    // Saved only after the money is taken and the tier is open, so that the purchase is stored
    // whole.
    save_game(game);
    tap_feedback(game, second_click_sound);
}

void page_arrows_press(Game& game, Point on_market) {
    const GameState& state = game.state;
    if (!state.canclick) return;

    if (left_arrow_box.contains(on_market) && state.page > 1) {
        turn_page(game, -1);
    } else if (right_arrow_box.contains(on_market) && state.leads_right(state.page) &&
               game.ctrl.debounce.admits(Wait::second_frame)) {
        turn_page(game, +1);
        // market_press gets this same press next and would otherwise test it against the new
        // page's icons.
        game.ctrl.debounce.restart();
    }
}

}  // namespace hotcargo::city_input
