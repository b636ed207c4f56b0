#include "rules/keys.h"

#include "rules/cancel.h"

namespace hotcargo::rules {
namespace {

// The menu is drawn on the market row, so it never opens from the safe house.
bool small_menu_in_reach(const GameState& state) {
    return state.room_at != Room::main && !state.safehouse;
}

void back_on_title(TitleFlags& title, Controller& ctrl) {
    const bool bare = !title.options && !title.dayselect && !title.newload && !ctrl.highscores;
    if ((ctrl.exitgame || bare) && ctrl.debounce.admits(Wait::second_frame)) {
        ctrl.exitgame = !ctrl.exitgame;
        ctrl.debounce.restart();
    }

    if (title.legal) {
        title.legal = false;
    } else {
        title.options = false;
    }
    ctrl.hstab = HighScoreTab::days;
}

void toggle_small_menu(const GameState& state, Controller& ctrl) {
    ctrl.smallmenu = !ctrl.smallmenu && small_menu_in_reach(state) && state.canclick &&
                     !state.travel && ctrl.debounce.admits(Wait::second_frame);
}

void leave_hub(GameState& state, const Controller& ctrl) {
    if (ctrl.at_hub()) state.safehouse = false;
}

}  // namespace

void on_menu_key(const GameState& state, Controller& ctrl) {
    ctrl.smallmenu = !ctrl.smallmenu && small_menu_in_reach(state);
}

void on_back_key(Game& game) {
    GameState& state = game.state;
    Controller& ctrl = game.ctrl;
    if (state.endgame) {
        // A menu opened over the tally holds back every press, so there must be this way out.
        ctrl.smallmenu = false;
        return;
    }

    if (game.on(Screen::title)) back_on_title(game.title, ctrl);
    toggle_small_menu(state, ctrl);
    take_down_notice(state, ctrl);
    leave_hub(state, ctrl);
    cancel(ctrl);
}

}  // namespace hotcargo::rules
