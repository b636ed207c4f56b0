/*
 * Applies interest along two paths. A day game grows the lent and banked money on arrival and the
 * debt in a call of its own, while a time-attack game grows all three together from a frame
 * countdown. Loan events shift the lending rate on arrival alone.
 */
#include "rules/interest.h"

#include "shared/rounding.h"

namespace hotcargo::rules {
namespace {

void add_percent(double& balance, double percent) {
    balance = round_half_up(balance + balance * percent * 0.01);
}

void grow_loans(GameState& state, Random& random, double rate_shift) {
    state.loanedoutrate = random.uniform(state.terms.loanedoutratemin + rate_shift,
                                         state.terms.loanedoutratemax + rate_shift);
    add_percent(state.loanedout, state.loanedoutrate);
}

void grow_bank(GameState& state) {
    add_percent(state.bankedout, state.terms.bankrate);
}

double rate_shift(const Controller& ctrl) {
    if (ctrl.events[Event::loanspike]) return 4;
    if (ctrl.events[Event::loandrop]) return -4;
    return 0;
}

}  // namespace

void grow_debt(GameState& state) {
    // The rate is a multiplier here, unlike the percentages above: 1.5 would turn 1000 into 1500.
    state.debt = round_half_up(state.debt * state.terms.debtrate);
}

void arrival_interest(Game& game) {
    GameState& state = game.state;
    const double shift = rate_shift(game.ctrl);
    // In time attack only a spike or a drop earns a step here, since the countdown brings the
    // rest.
    if (!state.time_attack() || shift != 0) grow_loans(state, game.platform.random, shift);
    if (!state.time_attack()) grow_bank(state);
}

void interest_tick(Game& game) {
    GameState& state = game.state;
    if (!state.time_attack() || state.endgame || !game.on(Screen::city)) return;

    // A step that falls due while timem still equals maxm waits, and is taken once they differ.
    if (state.loancd <= 0 && state.timem != state.maxm) {
        grow_loans(state, game.platform.random, 0);
        grow_bank(state);
        grow_debt(state);
        state.loancd = interest_tick_frames;
        game.ctrl.events[Event::loanspike] = false;
        game.ctrl.events[Event::loandrop] = false;
    }
    // Also lowers a count that was just reset, so the steps lie exactly interest_tick_frames
    // counted frames apart.
    --state.loancd;
}

}  // namespace hotcargo::rules
