#include "front_end/mode_dialog.h"

#include <algorithm>
#include <array>

#include "shared/drawing.h"
#include "shared/saved_game.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {
namespace {

constexpr std::array mode_rows{
    Box{116, 175, 366, 242},
    Box{116, 251, 366, 316},
    Box{116, 325, 366, 388},
    Box{116, 400, 366, 465},
};
constexpr Box switch_row{116, 475, 366, 539};

// A row replaces the saved game, and comes up under the finger that tapped Play and New game.
bool too_soon_for_a_row(const Game& game) {
    return !game.ctrl.debounce.admits(Wait::twelfth_frame) && has_saved_game(game.platform.saves);
}

void start(Game& game, const ModeInfo& mode) {
    GameState& state = game.state;
    state.max_day = mode.max_day;
    state.maxm = mode.maxm;
    state.timem = mode.maxm;
    state.times = 0;
    state.money = mode.stake;
    state.debt = mode.stake;
    state.room_at = Room::detroit;  // until the home city has been picked

    if (!mode.analytics_event.empty()) game.platform.analytics.send(mode.analytics_event);
    accept_tap(game, click_sound);
    game.stage.enter(Screen::home_pick);
}

}  // namespace

void mode_dialog_press(Game& game, Point at) {
    // A hurried press begins the wait anew, or a long enough run of taps would outlast it.
    const auto pressed = [&](const Box& row) { return row.contains(at); };
    if (std::ranges::any_of(mode_rows, pressed) && too_soon_for_a_row(game)) {
        game.ctrl.debounce.restart();
    }

    if (art::day_list_panel.bounds(screen_centre).touches(at)) return;
    game.title.dayselect = false;
    game.title.newload = false;
    game.ctrl.debounce.restart();
}

bool mode_dialog_release(Game& game, Point at) {
    for (std::size_t row = 0; row < mode_rows.size(); ++row) {
        if (!mode_rows[row].contains(at)) continue;
        if (!too_soon_for_a_row(game)) start(game, mode_list(game.title.ta)[row]);
        return true;
    }
    if (!switch_row.contains(at)) return false;
    game.title.ta = !game.title.ta;
    accept_tap(game, click_sound);
    return true;
}

void draw_mode_dialog(Canvas& canvas, const TitleFlags& title) {
    dim_overlay(canvas, screen_box);
    canvas.sprite(title.ta ? art::time_attack_list_panel : art::day_list_panel, screen_centre);
}

}  // namespace hotcargo::front_end
