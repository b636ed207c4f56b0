// Everything about a game that outlives a screen. A default-made one is a new game at the title.
#pragma once

#include "platform/program.h"
#include "shared/city_catalogue.h"
#include "shared/mode_table.h"
#include "shared/page_layout.h"
#include "shared/vehicle_catalogue.h"
#include "shared/weapon_catalogue.h"

namespace hotcargo {

inline constexpr int interest_tick_frames = 10 * frames_per_second;

struct WeaponState {
    int held = 0;
    int stock = 0;       // for sale in this city
    double cost = 0;     // the price in this city
    double average = 0;  // dollars spent on the units held, all together
    int maxbuy = 0;
    int maxsell = 0;

    friend bool operator==(const WeaponState&, const WeaponState&) = default;
};

// What the top bar's third line shows.
enum class FinanceLine { debt = 1, loanedout, bankedout };

struct GameState {
    // Money, in dollars. The mode choice replaces the first two.
    double money = 505'000;
    double debt = 5'000;
    double loanedout = 0;
    double loanedoutrate = 0;             // percent, as last drawn
    double bankedout = 1992.03187250996;  // one step of short-mode interest short of 2,000
    Terms terms = long_mode_terms;

    // The mode and its clock.
    int max_day = 0;
    int maxm = 0;  // the minutes of a time-attack game
    int day = 1;
    int timem = 0;
    int times = 0;
    int cdts = frames_per_second;       // frames left of this second
    int loancd = interest_tick_frames;  // frames to the next time-attack interest
    bool endgame = false;

    // Where the player is and what the screen shows.
    Room room_at = Room::main;
    Room safe_house_room = Room::detroit;
    int page = 1;
    int oldpage = 1;  // where the safe house's door leads
    FinanceLine pagetop = FinanceLine::debt;
    bool safehouse = false;     // the safe-house row, not the market
    bool travel = false;        // the map is open
    bool randomevents = false;  // the notice is up
    bool canclick = true;       // no weapon dialog or vehicle confirmation is open

    // What the player owns.
    Vehicle vehicle = Vehicle::semi;
    int max_inventory = vehicle_catalogue[Vehicle::semi].load;
    int inventory = 0;
    EnumMap<Tier, bool, tier_catalogue.size()> tiers;
    bool safehouseowned = false;
    PerWeapon<WeaponState> weapons;

    // Mirrors of the settings files, refreshed in every frame.
    bool haptic = true;
    bool sound = false;
    PerMode<bool> if_write;  // this mode's best has not been posted yet

    // The end tally: each line as counted so far, its target, and the score.
    double endgamemoneycount = 0;
    double endgameloancount = 0;
    double endgamedebtcount = 0;
    double endgamebankcount = 0;
    double maxendgamemoneycount = 0;
    double maxendgameloancount = 0;
    double maxendgamedebtcount = 0;
    double maxendgamebankcount = 0;
    double maxendgamemoneycountforhighscores = 0;

    bool time_attack() const { return max_day == no_day_limit; }
    bool last_day() const { return day == max_day; }
    bool at_home() const { return room_at == safe_house_room; }

    bool page_unlocked(int number) const {
        const TierInfo* tier = tier_on_page(number);
        return tier == nullptr || tiers[tier->id];
    }
    bool leads_right(int from_page) const {
        return from_page < page_count && page_unlocked(from_page);
    }
    // Where the view comes to rest.
    Point view_target() const { return {page_left(page), safehouse ? safe_house_top : 0}; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace hotcargo
