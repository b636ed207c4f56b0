/*
 * Decides by dice which catalogue events strike on an arrival, and records them in the controller.
 * A roll has to pass its gate, hit its number and find a slot before it changes anything. The
 * shared pass empties the flags and slots, so it goes first, and the city passes add to what it
 * leaves.
 */
#include "rules/events.h"

#include <algorithm>

#include "shared/event_catalogue.h"
#include "shared/rounding.h"

namespace hotcargo::rules {
namespace {

bool gate_open(const Game& game, Gate gate) {
    const GameState& state = game.state;
    switch (gate) {
        case Gate::none: break;
        case Gate::no_spike: return !game.ctrl.events[Event::loanspike];
        case Gate::after_day_two: return state.time_attack() || state.day > 2;
        case Gate::time_attack: return state.time_attack();
        case Gate::tier2: return state.tiers[Tier::tier2];
        case Gate::tier3: return state.tiers[Tier::tier3];
        case Gate::tier4: return state.tiers[Tier::tier4];
        case Gate::tier5: return state.tiers[Tier::tier5];
    }
    return true;
}

bool fires(const Game& game, const EventRoll& roll) {
    // The home-city pick shows no notice, so a mugging there would take the cash without a word.
    const bool unseen_mugging = roll.event == Event::mugged && game.on(Screen::home_pick);
    const bool allowed = gate_open(game, roll.gate) && !unseen_mugging;
    // Some rolls draw a number even when they cannot strike, which leaves the later draws the same
    // as if the gate were open.
    if (!allowed && !roll.draws_when_gated) return false;

    // Rounding makes 2 cover everything from 1.5 up to 2.5, so a top of 11 strikes about once in
    // ten draws.
    const bool hit = round_half_up(game.platform.random.uniform(1, roll.range_top)) == 2;
    return hit && allowed;
}

void roll_event(Game& game, const EventRoll& roll) {
    if (!fires(game, roll)) return;

    auto& slots = game.ctrl.random_slots;
    auto* const slot = roll.slot == SlotRule::always_first
                           ? slots.begin()
                           : std::find(slots.begin(), slots.end(), std::nullopt);
    // With every slot taken the event is dropped whole: no flag, no loss of cash.
    if (slot == slots.end()) return;

    *slot = roll.event;
    game.state.randomevents = true;
    if (roll.event == Event::mugged) {
        // Taken at once, with no event flag set; a purse of 101 becomes 51.
        game.state.money = round_half_up(game.state.money * 0.5);
    } else {
        game.ctrl.events[roll.event] = true;
    }
}

}  // namespace

void roll_loan_events(Game& game) {
    game.ctrl.events = {};
    game.ctrl.random_slots = {};
    for (const EventRoll& roll : event_catalogue()) {
        if (!roll.city) roll_event(game, roll);
    }
}

void roll_city_events(Game& game, Weapon before) {
    for (const EventRoll& roll : event_catalogue()) {
        if (roll.city == game.state.room_at && roll.before == before) roll_event(game, roll);
    }
}

}  // namespace hotcargo::rules
