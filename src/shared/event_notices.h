// The random events by key, with what the notice says of each.
#pragma once

#include <string_view>

#include "shared/enum_map.h"
#include "shared/palette.h"

namespace hotcargo {

// clang-format off
enum class Event {
    // Every enumerator has a row in event_notices, in the same order, and PerEvent takes its size
    // from that table. A new event needs its row there too, or the maps hold one entry fewer than
    // the enum. Saved games hold the row's key rather than the enumerator's number, so moving an
    // event in both lists leaves old saves readable.
    cuba_rpg_flood, detroit_ak_shortage, detroit_gun_bans, tijuana_9mm, mugged,
    mexico_city_grenade_shipment, canadian_prime, alaska_hunting, louis_aug, louis_uzi,
    tijuana_gun_jack, loanspike, loandrop, mex_rpg, alaska_bear, railgun, cuba_lmg, detroit_usas,
    mexico_ak, prince_george_p90, detroit_p90, anchorage_g36, detroit_uzi,
};
// clang-format on

// What a piece of news means for the player.
enum class Tone { neutral, good, bad };

// The saved game spells the tones as "white", "green" and "red", matching the colours chosen here,
// but from its own list. A new tone needs an entry there as well, or a row that shows it cannot be
// saved and read back.
constexpr Color color_of(Tone tone) {
    switch (tone) {
        case Tone::good: return green;
        case Tone::bad: return red;
        // Named without a result of its own, so that the switch covers the whole enum and a
        // compiler can warn when a later tone is left out. Control goes on to the white below.
        case Tone::neutral: break;
    }
    return white;
}

// One row of the table below. The text members are views of string literals, which live as long as
// the program, so rows can be copied freely.
struct EventNotice {
    Event id;
    // Doubles as the event's flag name and as the word for a notice slot in the saved game.
    // Changing it makes earlier saves that lack the new name unreadable.
    std::string_view key;
    // Judged from the player's side: in the table, falling weapon prices are good and rising ones
    // bad, while for loan interest a rise is good and a drop bad.
    Tone tone;
    std::string_view headline;
    std::string_view effect_line;
    // Empty in all rows but the grenade shipment's, whose longer wording names military grade
    // grenades.
    std::string_view lower_headline = {};  // in the second and third slot, where it differs
};

// clang-format off
inline constexpr auto event_notices = catalogue<EventNotice>({
    {Event::cuba_rpg_flood, "cuba_rpg_flood", Tone::good,
     "There is a flood of RPGs in Cuba.",
     "RPG prices decreased, and stock is up."},
    {Event::detroit_ak_shortage, "detroit_ak_shortage", Tone::bad,
     "There is a shortage of AK-47s in Detroit.",
     "AK-47s increased in price, and decreased in stock."},
    {Event::detroit_gun_bans, "detroit_gun_bans", Tone::bad,
     "Harsh assault rifle laws enacted.",
     "Cost for AR style weapons skyrocket, and stock plummets."},
    {Event::tijuana_9mm, "tijuana_9mm", Tone::good,
     "Flood of 9mm in Tijuana from shipment heist.",
     "All 9mm lower in price, and stock increases."},
    {Event::mugged, "mugged", Tone::bad,
     "You got mugged.",
     "You lose 50% of your money."},
    {Event::mexico_city_grenade_shipment, "mexico_city_grenade_shipment", Tone::good,
     "A shipment of grenades was stolen.",
     "Grenade prices reduced, and stock increased.",
     "A shipment of military grade grenades was stolen."},
    {Event::canadian_prime, "canadian_prime", Tone::bad,
     "Canadian Prime Minister strips citizens firearm rights, due to illigal influx of guns.",
     "All previously legal guns increase cost."},
    {Event::alaska_hunting, "alaska_hunting", Tone::bad,
     "Hunting season in Alaska.",
     "Sniper style rifles go up in cost, and down in stock."},
    {Event::louis_aug, "louis_aug", Tone::good,
     "An illegal shipment of Aug-A1s has come to St. Louis.",
     "All Aug-A1s decrease in price, and increase in stock."},
    {Event::louis_uzi, "louis_uzi", Tone::bad,
     "Uzi shortage.",
     "Uzi demand is up, prices skyrocket, and stock is limited."},
    {Event::tijuana_gun_jack, "tijuana_gun_jack", Tone::good,
     "G36 shipment stolen from gun delivery.",
     "G36s decrease in price, and increase in stock."},
    {Event::loanspike, "loanspike", Tone::good,
     "High profile loan shark gets arrested.",
     "Loan interest rates spike up."},
    {Event::loandrop, "loandrop", Tone::bad,
     "High profile loan shark moves to town.",
     "Loan interest rates spike down."},
    {Event::mex_rpg, "mex_rpg", Tone::bad,
     "RPGs in demand by terrorists.",
     "RPG prices go up, and stock goes down."},
    {Event::alaska_bear, "alaska_bear", Tone::bad,
     "Alaskan bear population rises.",
     "Desert Eagles in demand. Prices up, stock down."},
    {Event::railgun, "railgun", Tone::good,
     "Canadian government begins development on new railgun technology.",
     "Railguns drop in price, and increase in stock."},
    {Event::cuba_lmg, "cuba_lmg", Tone::bad,
     "Cubans demanding LMGs.",
     "All LMGs go up in price, and down in stock."},
    {Event::detroit_usas, "detroit_usas", Tone::good,
     "Crime drops, people no longer need shotguns for self defence.",
     "USAS-12 goes down in price, and up in stock."},
    {Event::mexico_ak, "mexico_ak", Tone::bad,
     "Drug smugglers demand AK-47s.",
     "AK-47s go down in stock, and up in price."},
    {Event::prince_george_p90, "prince_george_p90", Tone::bad,
     "A group of bandits are demanding p90s.",
     "P90s go up in price, and down in stock."},
    {Event::detroit_p90, "detroit_p90", Tone::good,
     "Drug dealers are selling p90s.",
     "P90s go down in price, and up in stock."},
    {Event::anchorage_g36, "anchorage_g36", Tone::good,
     "Corrupt gun shops are selling G36s.",
     "G36s go down in price, and up in stock."},
    {Event::detroit_uzi, "detroit_uzi", Tone::good,
     "A large shipment of UZIs were stolen.",
     "UZIs go down in price, and up in stock."},
});
// clang-format on

template <class Value>
using PerEvent = EnumMap<Event, Value, event_notices.size()>;

}  // namespace hotcargo
