// Short ways into the situations that the tests of the rules start from.
#pragma once

#include <array>
#include <deque>
#include <utility>

#include "support/player.h"

namespace hotcargo::test {

// Runs a city's arrival and none of its frames. Events are rigged by the tops of their ranges.
inline void arrive(Player& player, Room city, int day, std::deque<int> strikes = {}) {
    player.device.random.strikes = std::move(strikes);
    player.state().room_at = city;
    player.state().day = day;
    player.game().stage.enter(Screen::city);
    player.wait();
}

inline void unlock_every_tier(Player& player) {
    player.state().tiers.values.fill(true);
}

inline void load_cargo(Player& player, Weapon weapon, int units) {
    player.state().weapons[weapon].held += units;
    player.state().inventory += units;
    player.wait();
}

// Cash, debt, money lent out and bank balance.
using Balances = std::array<double, 4>;

inline Balances balances(Player& player) {
    const GameState& state = player.state();
    return {state.money, state.debt, state.loanedout, state.bankedout};
}

inline void set_balances(Player& player, const Balances& to) {
    GameState& state = player.state();
    state.money = to[0];
    state.debt = to[1];
    state.loanedout = to[2];
    state.bankedout = to[3];
    player.wait();
}

// The frame in which the End game button is pressed, or the clock runs out.
inline void finish_game(Player& player) {
    GameState& state = player.state();
    if (state.time_attack()) {
        state.timem = state.times = 0;
        state.cdts = 1;
        player.wait();
    } else {
        state.day = state.max_day;
        player.press(spot::travel_half);
    }
}

// Drags the open dialog's knob to a screen x: the track runs from 115 to 365.
inline void slide_to(Player& player, double x) {
    player.drag({240, 355}, {x, 355});
}

}  // namespace hotcargo::test
