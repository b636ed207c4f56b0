// The end screen's four lines, each as a view of the fields that belong to it.
#pragma once

#include "shared/controller.h"
#include "shared/game_state.h"

namespace hotcargo {

struct TallyCount {
    double& count;
    const double& target;

    bool at_target() const { return count == target; }
};

struct TallyLine : TallyCount {
    double& alpha;
    bool& faded_in;
    bool& counting;
    bool& in_net_cash;
};

struct EndTally {
    TallyCount net;
    TallyLine loan;
    TallyLine debt;
    TallyLine bank;
};

// clang-format off
inline EndTally end_tally(GameState& state, Controller& ctrl) {
    return {
        {state.endgamemoneycount, state.maxendgamemoneycount},
        {{state.endgameloancount, state.maxendgameloancount}, ctrl.endgameloanfadein, ctrl.fadeinloanedout, ctrl.finishloanedout, ctrl.subloan},
        {{state.endgamedebtcount, state.maxendgamedebtcount}, ctrl.endgamedebtfadein, ctrl.fadeindebt,      ctrl.finishdebtedout, ctrl.subdebt},
        {{state.endgamebankcount, state.maxendgamebankcount}, ctrl.endgamebankfadein, ctrl.fadeinbankedout, ctrl.finishbankedout, ctrl.subbank},
    };
}
// clang-format on

}  // namespace hotcargo
