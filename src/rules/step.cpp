/*
 * Runs the frame as a fixed chain of small stages over the shared state and controller. The
 * clocks, the end of the game and the keys come first; the trade limits, the slider and the dialog
 * amounts then follow from what those left. Derived values are recomputed rather than adjusted, so
 * a change to cash, vehicle or stock needs no update of its own.
 */
#include "rules/step.h"

#include <algorithm>
#include <cmath>

#include "rules/end_of_game.h"
#include "rules/finance.h"
#include "rules/high_scores.h"
#include "rules/interest.h"
#include "rules/keys.h"
#include "rules/screen_entry.h"
#include "rules/trades.h"
#include "shared/banner.h"
#include "shared/places.h"
#include "shared/saved_game.h"
#include "shared/setting_keys.h"

namespace hotcargo::rules {
namespace {

// An eighth of the way plus one pixel, and the last pixel for free.
double eased(double from, double target) {
    if (from == target) return target;
    // From 0 towards 80 the steps reach 11, then 20.625. Near the end the extra pixel can
    // overshoot, but by less than one, and the next line then snaps to the target.
    const double moved = from + ((target - from) / 8 + (from < target ? 1 : -1));
    return std::abs(target - moved) < 1 ? target : moved;
}

void view_easing(Point& view, Point target) {
    view = {eased(view.x, target.x), eased(view.y, target.y)};
}

void mirror_options(GameState& state, Settings& settings) {
    using namespace option_settings;
    haptic.write_if_missing(settings, 1);
    sound.write_if_missing(settings, 0);
    state.haptic = haptic.read(settings) == 1;
    state.sound = sound.read(settings) == 1;
}

void clear_banner_off_end_screen(const GameState& state, Ads& ads) {
    if (state.endgame) ads.move_banner(banner_off_screen);
}

// After time-up it goes on running out once a second, and so keeps the tally saved.
void time_attack_clock(Game& game) {
    GameState& state = game.state;
    if (!state.time_attack() || !game.on(Screen::city)) return;

    if (--state.cdts > 0) return;
    state.cdts = frames_per_second;
    // Only a used-up minute gets past here, as when 2:00 turns into 1:59, so this clock saves a
    // running game once a minute.
    if (--state.times >= 0) return;

    if (state.timem > 0) {
        --state.timem;
        state.times = 59;
    } else {
        state.times = 0;
        end_game(game);
    }
    save_game(game);
}

void derive_capacity(GameState& state) {
    state.max_inventory = vehicle_catalogue[state.vehicle].load;
}

void roll_title_market(Game& game) {
    if (game.state.room_at == Room::main) room_start(game);
}

void count_down(TapDebounce& debounce) {
    --debounce.timeout;
}

void drag_slider(Controller& ctrl, Point pointer) {
    if (!ctrl.movebuyslider) return;
    // Halfway along the track gives 0.5, and a pointer past either end holds at 0 or 1.
    const double along = (pointer.x - places::slider_left) / places::slider_length;
    ctrl.sliderpercent = std::clamp(along, 0.0, 1.0);
}

void derive_canclick(GameState& state, const Controller& ctrl) {
    state.canclick = !ctrl.blocks_navigation();
}

void derive_amounts(const GameState& state, Controller& ctrl) {
    if (state.room_at == Room::main) return;
    buy_amount(state, ctrl);
    finance_amounts(state, ctrl);
    sell_amount(state, ctrl);
}

}  // namespace

// Each stage sees what the earlier ones changed: the order is part of the rules.
void on_step(Game& game, const FrameInput& input) {
    view_easing(game.stage.view, game.state.view_target());
    mirror_options(game.state, game.platform.settings);
    interest_tick(game);
    clear_banner_off_end_screen(game.state, game.platform.ads);
    // Ahead of the end-of-game step, so a game that runs out of time is sold and scored in the
    // same frame.
    time_attack_clock(game);
    // Fills in missing score keys before the end-of-game step reads them.
    mirror_high_scores(game.state, game.platform.settings);
    end_of_game_step(game);
    derive_capacity(game.state);
    roll_title_market(game);
    if (input.menu_pressed) on_menu_key(game.state, game.ctrl);
    if (input.back_pressed) on_back_key(game);
    count_down(game.ctrl.debounce);
    trade_limits(game.state);
    drag_slider(game.ctrl, input.pointer);
    // Comes after the keys, which therefore see the canclick of the frame before.
    derive_canclick(game.state, game.ctrl);
    derive_amounts(game.state, game.ctrl);
}

void on_global_release(Controller& ctrl) {
    // Only the first release after the flag falls restarts the wait; later ones leave it running.
    if (!ctrl.debounce.released) {
        ctrl.debounce.restart();
        ctrl.debounce.released = true;
    }
    ctrl.movebuyslider = false;
}

}  // namespace hotcargo::rules
