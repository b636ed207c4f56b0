/*
 * Holds the constant table of event rolls and hands it out as a read-only span. A row ties an
 * event to one city, or to none for the two loan rows at the head, and may list weapons whose
 * stock and price it changes. A city can have the same event twice, as Detroit has `mugged` under
 * different gates, and a row can list a weapon twice, as the gun bans do with `ak`, so neither
 * serves as a unique key.
 */
#include "shared/event_catalogue.h"

namespace hotcargo {
namespace {

using enum Event;
using enum Weapon;

// An empty optional, for rows that belong to no single city. Whoever reads a row's city has to
// test for a value first.
constexpr std::optional<Room> everywhere;
// Fills the stock place of effects that move the price alone, as in `canadian_prime`. Effects are
// written by position, so without it the factor would land on the stock.
constexpr RangeChange unchanged;

// Sets the range and leaves the factor at its default. In Cuba, `rpg7` has a local price of 621 to
// 1,012, while `cuba_rpg_flood` gives 200 to 500, wholly below it.
constexpr RangeChange between(double low, double high) {
    return {Range{low, high}};
}
// The empty range has to be written out, since the factor is the second member. Below 1 it lowers
// and above 1 it raises: `alaska_hunting` has 0.5 for stock and 1.5 for price, which turn 100 into
// 50 and 1,000 into 1,500.
constexpr RangeChange times(double factor) {
    return {std::nullopt, factor};
}

// clang-format off
constexpr EventRoll rolls[] = {
    // {city, event, range top, gate, {{weapon, stock, price}, ...}}
    {everywhere, loanspike, 32},
    {everywhere, loandrop,  56, Gate::no_spike},

    {Room::tijuana, tijuana_9mm,       15, Gate::none,  {{ninemil,   between(100, 450), between(536, 3'424)}}},
    {Room::tijuana, mexico_ak,         22, Gate::none,  {{ak,        between(0, 22),    between(965, 2'465)}}},
    {Room::tijuana, mugged,           100, Gate::after_day_two},
    {Room::tijuana, tijuana_gun_jack,  30, Gate::tier2, {{gthreesix, between(75, 375),  times(0.5)}}},

    {Room::detroit, detroit_ak_shortage, 20, Gate::none, {{ak, between(0, 40), between(546, 1'046)}}, SlotRule::always_first},
    {Room::detroit, detroit_gun_bans,    30, Gate::none, {
        {ak,        between(0, 50), between(420, 840)},
        {ak,        between(0, 5),  between(1'460, 4'420), detroit_ak_shortage},
        {auga1,     between(0, 50), between(6'420, 12'460)},
        {ar15,      between(0, 50), between(1'256, 2'460)},
        {acr,       between(0, 50), between(123'640, 195'605)},
        {m16,       between(0, 50), between(46'980, 52'840)},
        {sig,       between(0, 50), between(122'560, 165'680)},
        {gthreesix, between(0, 50), between(84'669, 142'879)},
    }},
    {Room::detroit, mugged,       100, Gate::time_attack},
    {Room::detroit, detroit_usas,  42, Gate::none,  {{shotgun, between(70, 500), between(5, 42)}}},
    {Room::detroit, detroit_uzi,   45, Gate::tier2, {{uzi,     between(50, 300), between(7'548, 15'256)}}},
    {Room::detroit, detroit_p90,   35, Gate::tier3, {{p90,     between(50, 400), between(22'154, 40'256)}}},
    {.city = Room::detroit, .event = mugged, .range_top = 100, .gate = Gate::after_day_two, .before = umg},

    {Room::cuba, cuba_rpg_flood,  20, Gate::after_day_two, {{rpg7, between(50, 350), between(200, 500)}}, SlotRule::always_first},
    {Room::cuba, mugged,         100},
    {Room::cuba, cuba_lmg,        45, Gate::tier4, {
        {lmg72, between(0, 50), between(396'508, 574'550)},
        {saw,   between(0, 2),  between(3'624'550, 4'625'987)},
    }},

    {Room::mexico_city, mugged, 100, Gate::after_day_two},
    {.city = Room::mexico_city, .event = mexico_city_grenade_shipment, .range_top = 40, .gate = Gate::tier3,
     .effects = {{grenade, between(100, 350), between(42'860, 66'440)}}, .draws_when_gated = false},
    {Room::mexico_city, mex_rpg, 22, Gate::none, {{rpg7, between(0, 50), between(3'326, 4'625)}}},

    {Room::st_louis, mugged,    100, Gate::after_day_two},
    {Room::st_louis, louis_aug,  35, Gate::none,  {{auga1, times(1.6),  times(0.4)}}},
    {Room::st_louis, louis_uzi,  44, Gate::tier2, {{uzi,   times(0.05), times(1.8)}}},

    {Room::prince_george, mugged,         100, Gate::after_day_two},
    {Room::prince_george, canadian_prime, 100, Gate::none, {
        {ak,          unchanged, times(1.25)}, {auga1,     unchanged, times(1.25)},
        {ar15,        unchanged, times(1.25)}, {mp5,       unchanged, times(1.25)},
        {shotgun,     unchanged, times(1.25)}, {barrett,   unchanged, times(1.25)},
        {uzi,         unchanged, times(1.25)}, {acr,       unchanged, times(1.25)},
        {deserteagle, unchanged, times(1.25)}, {m16,       unchanged, times(1.25)},
        {umg,         unchanged, times(1.25)}, {ninemil,   unchanged, times(1.25)},
        {p90,         unchanged, times(1.25)}, {sig,       unchanged, times(1.25)},
        {sr,          unchanged, times(1.25)}, {gthreesix, unchanged, times(1.25)},
    }},
    {Room::prince_george, prince_george_p90, 32, Gate::tier3, {{p90,   between(0, 40),  between(96'543, 156'458)}}},
    {Room::prince_george, railgun,           62, Gate::tier5, {{last2, between(10, 56), between(1'243'567, 2'458'798)}}},

    {Room::anchorage, mugged,         100, Gate::after_day_two},
    {Room::anchorage, alaska_hunting,  25, Gate::none, {
        {barrett, times(0.5), times(1.5)},
        {sr,      times(0.5), times(1.5)},
    }},
    {Room::anchorage, alaska_bear,     15, Gate::tier2, {{deserteagle, between(0, 60),    between(6'684, 12'246)}}},
    {Room::anchorage, anchorage_g36,   25, Gate::tier2, {{gthreesix,   between(100, 400), between(8'546, 36'548)}}},
};
// clang-format on

}  // namespace

// The length comes from the array itself, so a new row needs no count changed. The table lasts as
// long as the program, so a caller may keep the span. Rows come in the order written, with
// `detroit_ak_shortage` ahead of `detroit_gun_bans`, whose second `ak` effect refers to it.
std::span<const EventRoll> event_catalogue() {
    return rolls;
}

}  // namespace hotcargo
