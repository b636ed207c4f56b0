// The saved game: written whole, and checked whole before it may replace the live one.
#pragma once

#include <optional>

#include "shared/game.h"

namespace hotcargo {

struct SavedGame {
    Screen screen = Screen::city;
    GameState state;
    Controller ctrl;
};

void save_game(const Game& game);

// Whether or not it can be loaded.
bool has_saved_game(Saves& saves);

// Nothing when no saved game can be read. A damaged one counts as none, and is set aside.
std::optional<SavedGame> load_saved_game(Saves& saves);

// Returns to the saved screen just as it was: no arrival, no new market, no interest.
void restore_game(Game& game, const SavedGame& saved);

void delete_saved_game(Saves& saves);

}  // namespace hotcargo
