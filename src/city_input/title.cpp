/*
 * Works the title controls that fall to the controller, each guarded by a flag or by the debounce.
 * The exit prompt answers only while exitgame is up, the high scores are offered a press only
 * while highscores is up, and the two buttons stay shut while one of the listed panels or the
 * scores cover them.
 */
#include "city_input/title.h"

#include "city_input/hit_boxes.h"
#include "rules/high_scores.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

constexpr Box quit_box{239, 428, 400, 495};
constexpr Box stay_box{78, 428, 237, 495};
constexpr Box days_tab{0, 0, 181, 47};
constexpr Box time_attack_tab{182, 0, 352, 47};
constexpr Band leaderboard_button{598, 659};
constexpr Box tutorial_button{61, 497, 419, 565};
constexpr Box high_scores_button{61, 596, 419, 664};

// Pressing the tab already shown is silent and changes nothing.
void show_tab(Game& game, HighScoreTab tab) {
    if (game.ctrl.hstab == tab) return;
    tap_feedback(game, second_click_sound);
    game.ctrl.hstab = tab;
}

void open_leaderboard(Game& game) {
    Leaderboard& leaderboard = game.platform.leaderboard;
    accept_tap(game, second_click_sound);
    if (leaderboard.signed_in()) {
        // Posted before the boards open, so that they can already hold the newest bests.
        rules::post_unposted_bests(game);
        leaderboard.show_boards();
    } else {
        // Signing in is all that this press does; opening the boards takes another one.
        leaderboard.sign_in();
    }
}

}  // namespace

void exit_prompt_press(Game& game, Point at) {
    if (!game.ctrl.exitgame) return;

    if (quit_box.contains(at)) {
        tap_feedback(game, second_click_sound);
        game.stage.quit();
    } else if (stay_box.contains(at)) {
        accept_tap(game, second_click_sound);
        game.ctrl.exitgame = false;
        // The Options button lies beneath, and would take this touch's release.
        game.ctrl.debounce.released = false;
    }
}

void high_score_screen_press(Game& game, Point at) {
    if (days_tab.contains(at)) show_tab(game, HighScoreTab::days);
    if (time_attack_tab.contains(at)) show_tab(game, HighScoreTab::time_attack);
    if (leaderboard_button.contains(at)) open_leaderboard(game);
    // Lowered for a miss too, so that no press on this screen passes its release on.
    game.ctrl.debounce.released = false;
}

void title_buttons_press(Game& game, Point at) {
    const TitleFlags& title = game.title;
    // The scores count as a cover, which matters because this handler is called even while they
    // are shown.
    const bool covered = title.dayselect || title.newload || title.hider || title.options ||
                         title.legal || game.ctrl.highscores;
    if (covered || !game.ctrl.debounce.admits(Wait::second_frame)) return;

    if (tutorial_button.contains(at)) {
        game.stage.enter(Screen::tutorial);
        tap_feedback(game, second_click_sound);
    } else if (high_scores_button.contains(at)) {
        game.ctrl.highscores = true;
        tap_feedback(game, second_click_sound);
    }
}

}  // namespace hotcargo::city_input
