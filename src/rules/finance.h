// The loan and bank dialogs: when they open, what they offer, and their commit.
#pragma once

#include "shared/game.h"

namespace hotcargo::rules {

// What each dialog would move at the slider's position.
void finance_amounts(const GameState& state, Controller& ctrl);

// Whether the dialog opened: its screen must be showing, with something there to move.
bool open_finance(const GameState& state, Controller& ctrl, const FinanceInfo& kind);

// Moves the amount that the dialog shows, and saves.
void finalize_finance(Game& game, const FinanceInfo& kind);

}  // namespace hotcargo::rules
