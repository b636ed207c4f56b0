/*
 * Handles touches on the title menu by reading and setting the flags in game.title, which the mode
 * dialog, the options menu and the rating prompt share. A release goes to the options menu while
 * the title is covered or still debouncing. Otherwise it is offered to the open dialog, or to the
 * chooser and then Play, and last to Options. Drawing follows from the same flags, so setting one
 * is enough to open or close something.
 */
#include "front_end/main_screen_ctrl.h"

#include "front_end/mode_dialog.h"
#include "front_end/options_menu.h"
#include "front_end/rating_prompt.h"
#include "shared/banner.h"
#include "shared/saved_game.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {
namespace {

constexpr Box play_button{61, 298, 419, 366};
constexpr Box options_button{61, 397, 419, 465};
constexpr Point new_game_place{152, 333};
constexpr Point continue_place{331, 333};

}  // namespace

void MainScreenCtrl::on_create() {
    // title_ refers to game.title, so flags left from before a restart are cleared here for the
    // dialog and the options menu too.
    title_ = {};
    game_.state.room_at = Room::main;
}

void MainScreenCtrl::on_game_start() {
    if (count_play(game_.platform.settings)) runtime_.spawn<RatingPrompt>(game_, *this);
}

void MainScreenCtrl::on_global_press(Point at) {
    if (menu_takes_taps() && title_.dayselect) mode_dialog_press(game_, at);
}

void MainScreenCtrl::on_global_release(Point at) {
    // Armed before the tap is handled, so any release closes an open chooser, even one that hits
    // nothing. The release on Play that opens it comes through here with newload still false and
    // arms nothing.
    if (title_.newload) set_alarm0(1);

    if (!menu_takes_taps()) {
        options_menu_release(game_, at);
        return;
    }
    const bool taken =
        title_.dayselect ? mode_dialog_release(game_, at) : chooser_release(at) || play_release(at);
    if (!taken) options_button_release(at);
}

void MainScreenCtrl::on_step(const FrameInput& input) {
    if (input.back_pressed) {
        title_.newload = false;
        title_.dayselect = false;
        game_.ctrl.debounce.restart();
    }

    Ads& ads = game_.platform.ads;
    const bool room_for_banner = game_.ctrl.highscores && !title_.options && !title_.legal;
    ads.move_banner(room_for_banner ? banner_bottom_place(ads) : banner_off_screen);
}

void MainScreenCtrl::on_draw(Canvas& canvas) {
    if (title_.newload) {
        canvas.sprite(art::new_game_button, new_game_place);
        canvas.sprite(art::continue_button, continue_place);
    }
    if (title_.dayselect) draw_mode_dialog(canvas, title_);
    draw_options_menu(canvas, title_, game_.platform.settings);
}

bool MainScreenCtrl::menu_takes_taps() const {
    return !title_.options && !title_.legal && !title_.hider && !game_.ctrl.highscores &&
           game_.ctrl.debounce.admits(Wait::second_frame);
}

bool MainScreenCtrl::chooser_release(Point at) {
    if (!title_.newload) return false;

    if (art::new_game_button.bounds(new_game_place).contains(at)) {
        accept_tap(game_, click_sound);
        title_.dayselect = true;
        return true;
    }
    if (!art::continue_button.bounds(continue_place).contains(at)) return false;

    const auto saved = load_saved_game(game_.platform.saves);
    // A save that does not load leaves the release untaken, and it goes on to play_release, which
    // opens the mode dialog if the point lies in play_button.
    if (!saved) return false;
    accept_tap(game_, click_sound);
    restore_game(game_, *saved);
    return true;
}

bool MainScreenCtrl::play_release(Point at) {
    if (!play_button.contains(at)) return false;

    accept_tap(game_, click_sound);
    if (load_saved_game(game_.platform.saves)) {
        title_.newload = true;
    } else {
        title_.dayselect = true;
    }
    return true;
}

void MainScreenCtrl::options_button_release(Point at) {
    if (title_.newload || !options_button.contains(at)) return;
    accept_tap(game_, click_sound);
    title_.options = true;
}

}  // namespace hotcargo::front_end
