#include "city_input/end_screen.h"

#include <cmath>

#include "shared/end_tally.h"
#include "shared/places.h"
#include "shared/saved_game.h"
#include "shared/tap_feedback.h"

namespace hotcargo::city_input {
namespace {

// Fifty steps of two percent can fall a hair short, and that line has arrived all the same.
bool done(const TallyCount& line) {
    return std::abs(line.count - line.target) <= std::abs(line.target) * 1e-12;
}

bool visible(const TallyLine& line) {
    return line.alpha >= 1;
}

void fill(const TallyLine& line) {
    if (done(line)) return;
    line.count = line.target;
    line.alpha = 1;
}

// Fills the lines whose turn has come. Tells whether nothing is left to wait for.
bool skip_ahead(const EndTally& tally) {
    const auto& [net, loan, debt, bank] = tally;
    if (!done(net)) {
        net.count = net.target;
        return false;
    }

    if (done(loan) && visible(loan)) {
        fill(debt);
        if (visible(debt)) fill(bank);
    }
    fill(loan);
    return done(debt) && visible(bank) && debt.faded_in && loan.faded_in;
}

void leave_finished_game(Game& game) {
    tap_feedback(game, second_click_sound);
    delete_saved_game(game.platform.saves);
    game.stage.restart();
}

// The per-frame rules post the score once the player is signed in.
void corner_button(Game& game) {
    Leaderboard& leaderboard = game.platform.leaderboard;
    if (!leaderboard.signed_in()) leaderboard.sign_in();
    accept_tap(game, second_click_sound);
}

}  // namespace

void end_screen_press(Game& game, Point on_market) {
    if (!game.ctrl.debounce.admits(Wait::second_frame)) return;
    game.platform.analytics.send("Finished a Game");

    const Point corner = places::high_score_button.corner();
    if (on_market.x < corner.x || on_market.y < corner.y) {
        if (skip_ahead(end_tally(game.state, game.ctrl))) leave_finished_game(game);
    } else if (on_market.x > corner.x && on_market.y > corner.y) {
        corner_button(game);
    }
}

}  // namespace hotcargo::city_input
