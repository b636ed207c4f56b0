// Where each random event can strike, how often, and what it does to that arrival's market.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "shared/city_catalogue.h"
#include "shared/event_notices.h"
#include "shared/weapon_catalogue.h"

namespace hotcargo {

// What an event does to a stock or price range. Every replacement is made before any scaling.
struct RangeChange {
    std::optional<Range> replacement;
    double factor = 1;

    constexpr bool changes_anything() const { return replacement || factor != 1; }
};

struct MarketEffect {
    Weapon weapon;
    RangeChange stock;
    RangeChange price;
    std::optional<Event> together_with = {};  // holds only when this event struck as well
};

enum class Gate { none, no_spike, after_day_two, time_attack, tier2, tier3, tier4, tier5 };

enum class SlotRule {
    first_free,  // with no slot free the event does not happen
    always_first,
};

struct EventRoll {
    std::optional<Room> city;  // none: every arrival
    Event event;
    int range_top;  // it fires one time in range_top - 1
    Gate gate = Gate::none;
    std::initializer_list<MarketEffect> effects = {};
    SlotRule slot = SlotRule::first_free;
    Weapon before = Weapon::ak;    // the market draw that a city's roll precedes
    bool draws_when_gated = true;  // whether a closed gate still uses up a random number
};

// In the order in which they are rolled.
std::span<const EventRoll> event_catalogue();

}  // namespace hotcargo
