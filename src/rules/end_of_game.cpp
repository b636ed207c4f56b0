#include "rules/end_of_game.h"

#include <algorithm>

#include "rules/high_scores.h"
#include "rules/trades.h"
#include "shared/end_tally.h"
#include "shared/rounding.h"

namespace hotcargo::rules {
namespace {

constexpr double debtmultiplier = 1.5;
constexpr double fade_step = 0.05;
constexpr double count_step = 0.02;  // of the target, in each frame

void final_sale(Game& game) {
    if (game.ctrl.executefinal) return;
    game.ctrl.executefinal = true;
    finalize_sale(game);
}

// The net cash takes in each of the other lines only once that line has been counted.
void set_targets(GameState& state, const Controller& ctrl) {
    const auto net_worth = [&](bool debt, bool loans, bool bank) {
        return round_half_up(state.money - (debt ? state.debt * debtmultiplier : 0) +
                             (loans ? state.loanedout : 0) + (bank ? state.bankedout : 0));
    };
    state.maxendgamemoneycountforhighscores = net_worth(true, true, true);
    state.maxendgamemoneycount = net_worth(ctrl.subdebt, ctrl.subloan, ctrl.subbank);
    state.maxendgameloancount = round_half_up(state.loanedout);
    state.maxendgamedebtcount = round_half_up(state.debt) * debtmultiplier;
    state.maxendgamebankcount = round_half_up(state.bankedout);
}

void fade_in(const TallyLine& line) {
    if (line.alpha < 1) {
        line.alpha += fade_step;
    } else {
        line.faded_in = true;
    }
}

// Away from zero towards the target; a count that lies beyond it jumps back.
void advance(const TallyCount& line) {
    const double next = line.count + count_step * line.target;
    if (line.target == 0) {
        line.count = 0;
    } else {
        line.count = line.target > 0 ? std::min(next, line.target) : std::max(next, line.target);
    }
}

// A lower line waits for the net cash before it starts, but not once it has.
void count_up(const TallyLine& line, const TallyCount& net) {
    if (!line.faded_in || !(net.at_target() || line.counting)) return;
    line.counting = true;
    advance(line);
}

void unfold_tally(const EndTally& tally) {
    const auto& [net, loan, debt, bank] = tally;

    if (net.at_target()) {
        if (loan.at_target() && loan.faded_in) fade_in(debt);
        if (debt.at_target() && debt.faded_in) fade_in(bank);
        if (!loan.faded_in) fade_in(loan);
    }
    for (const TallyLine& line : {debt, loan, bank}) {
        if (line.at_target()) line.in_net_cash = true;
    }
    if (loan.at_target()) count_up(debt, net);
    if (loan.at_target() && debt.at_target()) count_up(bank, net);
    count_up(loan, net);
    advance(net);
}

}  // namespace

void end_game(Game& game) {
    if (game.state.endgame) return;
    game.state.endgame = true;
    // The tally is drawn on the market row, and takes no press under the small menu.
    game.state.safehouse = false;
    game.ctrl.smallmenu = false;
}

void end_of_game_step(Game& game) {
    if (!game.state.endgame) return;
    // Sold first, so that the stored and posted score includes the cargo.
    final_sale(game);
    set_targets(game.state, game.ctrl);
    unfold_tally(end_tally(game.state, game.ctrl));
    record_score(game);
}

}  // namespace hotcargo::rules
