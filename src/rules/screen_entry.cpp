/*
 * Prepares the controller, the state and the market as a screen opens. Creation clears the
 * controller, and with it any events, before the room start rolls new ones. In a city the room
 * start goes on from events to interest and prices, and then saves; on the title it rolls prices
 * alone and saves nothing.
 */
#include "rules/screen_entry.h"

#include "rules/events.h"
#include "rules/interest.h"
#include "rules/market.h"
#include "shared/saved_game.h"

namespace hotcargo::rules {

void on_create(Game& game) {
    GameState& state = game.state;
    game.ctrl = {};
    const ModeInfo* mode = find_mode(state.max_day, state.maxm);
    // Limits that match no mode get the long terms.
    state.terms = mode && mode->short_mode ? short_mode_terms : long_mode_terms;
    state.oldpage = 1;
    state.safehouse = false;
    state.randomevents = false;
    state.sound = false;
}

bool interstitial_due(const GameState& state) {
    return state.day == state.max_day / 2 || state.last_day();
}

void on_game_start(GameState& state) {
    state = {};
}

void on_room_start(Game& game) {
    GameState& state = game.state;
    room_start(game);
    if (state.room_at == Room::main) return;

    // Before the save, or leaving and continuing after each trip would escape the interest.
    if (state.day != 1 && !state.time_attack()) grow_debt(state);
    save_game(game);
}

void room_start(Game& game) {
    const bool arrival = game.state.room_at != Room::main;
    if (arrival) {
        // Rolled before the interest, whose rate a spike or a drop shifts.
        roll_loan_events(game);
        arrival_interest(game);
    }
    for (const WeaponInfo& weapon : weapon_catalogue) {
        // Inside the loop, so a flag raised here reaches this weapon's draw and the later ones,
        // but none already drawn.
        if (arrival) roll_city_events(game, weapon.id);
        roll_market(game, weapon);
    }
}

}  // namespace hotcargo::rules
