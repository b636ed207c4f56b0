// What each city stocks and charges, on a quiet day and under every event.
#include "rules/market.h"

#include <map>

#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

// By weapon: the lowest and highest stock, then the lowest and highest price.
using Ranges = std::map<std::string_view, std::array<double, 4>>;

// These are the results of the lowest and highest draws, which need not be the extremes for every
// weapon. The Nuke shows 1 at the top draw, although the seeded test at the end of this file finds
// stocks of up to 5.
const Ranges usual_ranges{
    {"AK-47", {0, 250, 226, 621}},
    {"AUG-A1", {0, 250, 3'360, 7'086}},
    {"RPG-7", {0, 250, 521, 1'012}},
    {"AR-15", {0, 250, 886, 2'026}},
    {"MP5", {0, 250, 14'592, 21'546}},
    {"USAS-12", {0, 250, 26, 104}},
    {"Barrett", {0, 250, 6'124, 9'460}},
    {"UZI", {0, 250, 23'240, 30'245}},
    {"Desert Eagle", {0, 250, 2'165, 5'520}},
    {"ACR", {0, 250, 94'640, 145'605}},
    {"M-16", {0, 250, 31'980, 47'540}},
    {"U-MG", {0, 250, 44'890, 58'975}},
    {"9mm", {0, 250, 2'049, 6'064}},
    {"LMG-72", {0, 250, 196'508, 274'550}},
    {"Stun Grenade", {0, 250, 64'480, 110'580}},
    {"Grenade", {0, 250, 71'489, 117'890}},
    {"P90", {0, 250, 41'860, 69'990}},
    {"SIG 556", {0, 250, 84'560, 125'680}},
    {"SR25", {0, 250, 36'495, 84'360}},
    {"G36", {0, 250, 44'669, 92'879}},
    {"Nuke", {0, 1, 19'867'898, 48'548'978}},
    {"M240 SAW", {0, 40, 624'550, 1'425'987}},
    {"Minigun", {0, 40, 245'628, 964'448}},
    {"Railgun", {0, 45, 4'262'547, 5'425'689}},
};

// Arrives twice, with every draw at the bottom of its range and then at the top.
Ranges ranges_on_arrival(Room city, const std::deque<int>& strikes = {}) {
    // One player makes both arrivals, so the second also relies on the first leaving nothing
    // behind, which a later test checks by itself.
    Player player(Mode::days60);
    unlock_every_tier(player);

    Ranges ranges;
    // The loop value serves both as the draw and as the column: 0 fills the two lowest figures and
    // 1 the two highest, with prices two places after stocks.
    for (const std::size_t end : {0u, 1u}) {
        player.device.random.fraction = static_cast<double>(end);
        // The strikes are passed afresh to both arrivals, so the same events happen at the bottom
        // and at the top of the ranges.
        arrive(player, city, 3, strikes);
        for (const WeaponInfo& weapon : weapon_catalogue) {
            ranges[weapon.name][end] = player.state().weapons[weapon.id].stock;
            ranges[weapon.name][2 + end] = player.state().weapons[weapon.id].cost;
        }
    }
    return ranges;
}

Ranges differences(Ranges ranges, const Ranges& from) {
    // A row goes only if all four numbers match, so one changed number keeps the whole row. Cuba's
    // RPG-7, for example, stays with its usual stock and top price because its lowest price is 621
    // and not 521. Both tables must hold the same weapons, since at() throws for a missing name.
    std::erase_if(ranges, [&](const auto& row) { return row.second == from.at(row.first); });
    return ranges;
}

// An empty table means that the city follows the usual ranges for the whole catalogue. A city's
// own row replaces the usual one in full, so it repeats the numbers that stay the same.
TEST(MarketRoll, ThreeCitiesHavePricesOfTheirOwnAndTheRestTheUsualOnes) {
    const std::pair<Room, Ranges> cities[] = {
        {Room::tijuana, {}},
        {Room::detroit, {}},
        {Room::mexico_city, {}},
        {Room::anchorage, {}},
        {Room::cuba, {{"RPG-7", {0, 250, 621, 1'012}}}},
        {Room::st_louis, {{"AUG-A1", {0, 250, 3'360, 5'086}}}},
        {Room::prince_george,
         {{"AUG-A1", {0, 250, 3'360, 5'086}},
          {"AR-15", {0, 250, 886, 1'426}},
          {"Desert Eagle", {0, 250, 2'165, 5'020}},
          {"M-16", {0, 250, 32'980, 46'540}}}},
    };
    for (const auto& [city, own] : cities) {
        EXPECT_EQ(differences(ranges_on_arrival(city), usual_ranges), own)
            << city_catalogue[city].name;
    }
}

// Both arrivals being compared are in the same city, so its own prices do not count as moved. The
// prime minister's news shows that an event can build on them: in Prince George the AUG-A1 tops
// out at 5,086, and a quarter more gives 6,357.5, rounded to 6,358. The usual top of 7,086 plays
// no part.
TEST(MarketRoll, EachEventMovesItsOwnWeaponsAndNoOthers) {
    struct Case {
        const char* news;
        Room city;
        std::deque<int> strikes;
        Ranges moved;
    };
    // clang-format off
    const Case cases[] = {
        {"9mm heist",     Room::tijuana,       {15}, {{"9mm",          {100, 450, 536, 3'424}}}},
        {"smugglers",     Room::tijuana,       {22}, {{"AK-47",        {0, 22, 965, 2'465}}}},
        {"G36 theft",     Room::tijuana,       {30}, {{"G36",          {75, 375, 22'335, 46'440}}}},
        {"AK shortage",   Room::detroit,       {20}, {{"AK-47",        {0, 40, 546, 1'046}}}},
        {"crime drops",   Room::detroit,       {42}, {{"USAS-12",      {70, 500, 5, 42}}}},
        {"UZI theft",     Room::detroit,       {45}, {{"UZI",          {50, 300, 7'548, 15'256}}}},
        {"P90 dealers",   Room::detroit,       {35}, {{"P90",          {50, 400, 22'154, 40'256}}}},
        {"RPG flood",     Room::cuba,          {20}, {{"RPG-7",        {50, 350, 200, 500}}}},
        {"LMG demand",    Room::cuba,          {45}, {{"LMG-72",       {0, 50, 396'508, 574'550}},
                                                      {"M240 SAW",     {0, 2, 3'624'550, 4'625'987}}}},
        {"grenade theft", Room::mexico_city,   {40}, {{"Grenade",      {100, 350, 42'860, 66'440}}}},
        {"RPG demand",    Room::mexico_city,   {22}, {{"RPG-7",        {0, 50, 3'326, 4'625}}}},
        {"AUG shipment",  Room::st_louis,      {35}, {{"AUG-A1",       {0, 400, 1'344, 2'034}}}},
        {"UZI shortage",  Room::st_louis,      {44}, {{"UZI",          {0, 13, 41'832, 54'441}}}},
        {"bandits",       Room::prince_george, {-32, 32}, {{"P90",     {0, 40, 96'543, 156'458}}}},
        {"railguns",      Room::prince_george, {62}, {{"Railgun",      {10, 56, 1'243'567, 2'458'798}}}},
        {"hunting",       Room::anchorage,     {25}, {{"Barrett",      {0, 125, 9'186, 14'190}},
                                                      {"SR25",         {0, 125, 54'743, 126'540}}}},
        {"bears",         Room::anchorage,     {15}, {{"Desert Eagle", {0, 60, 6'684, 12'246}}}},
        {"corrupt shops", Room::anchorage,     {-25, 25}, {{"G36",     {100, 400, 8'546, 36'548}}}},
        {"gun bans", Room::detroit, {30}, {
            {"AK-47",   {0, 50, 420, 840}},         {"AUG-A1", {0, 50, 6'420, 12'460}},
            {"AR-15",   {0, 50, 1'256, 2'460}},     {"ACR",    {0, 50, 123'640, 195'605}},
            {"M-16",    {0, 50, 46'980, 52'840}},   {"G36",    {0, 50, 84'669, 142'879}},
            {"SIG 556", {0, 50, 122'560, 165'680}}}},
        {"prime minister", Room::prince_george, {-100, 100}, {
            {"AK-47",        {0, 250, 283, 776}},        {"AUG-A1",  {0, 250, 4'200, 6'358}},
            {"AR-15",        {0, 250, 1'108, 1'783}},    {"MP5",     {0, 250, 18'240, 26'933}},
            {"USAS-12",      {0, 250, 33, 130}},         {"Barrett", {0, 250, 7'655, 11'825}},
            {"UZI",          {0, 250, 29'050, 37'806}},  {"ACR",     {0, 250, 118'300, 182'006}},
            {"Desert Eagle", {0, 250, 2'706, 6'275}},    {"M-16",    {0, 250, 41'225, 58'175}},
            {"U-MG",         {0, 250, 56'113, 73'719}},  {"9mm",     {0, 250, 2'561, 7'580}},
            {"P90",          {0, 250, 52'325, 87'488}},  {"SIG 556", {0, 250, 105'700, 157'100}},
            {"SR25",         {0, 250, 45'619, 105'450}}, {"G36",     {0, 250, 55'836, 116'099}}}},
    };
    // clang-format on
    for (const auto& [news, city, strikes, moved] : cases) {
        // Comparing whole catalogues catches side effects too: a weapon that moved without being
        // listed would appear as an extra row and fail the case.
        EXPECT_EQ(differences(ranges_on_arrival(city, strikes), ranges_on_arrival(city)), moved)
            << news;
    }
}

// The comparison starts from the market with one of the two events already in force, so the rows
// left are the work of the added one. The result must also differ from what either event gives
// alone.
TEST(MarketRoll, TwoEventsOnOneWeaponCombine) {
    // Alone, the shortage gives the AK-47 a stock of 0 to 40 and the gun bans give 0 to 50.
    // Together they leave at most 5, at prices from 1,460 to 4,420, above the top price of either
    // event.
    EXPECT_EQ(differences(ranges_on_arrival(Room::detroit, {20, 30}),
                          ranges_on_arrival(Room::detroit, {30})),
              (Ranges{{"AK-47", {0, 5, 1'460, 4'420}}}));
    // Here the second event multiplies the first. The bandits' P90 prices of 96,543 and 156,458
    // rise by a quarter to 120,679 and 195,573 after rounding, while the bandits' stock of 0 to 40
    // stands.
    EXPECT_EQ(differences(ranges_on_arrival(Room::prince_george, {-100, 100, 32}),
                          ranges_on_arrival(Room::prince_george, {-100, 100})),
              (Ranges{{"P90", {0, 40, 120'679, 195'573}}}));
}

TEST(MarketRoll, AnEventLeavesNothingToTheNextArrival) {
    Player player(Mode::days60);
    // With the draw left at its middle, the event's 5 to 42 gives 23.5, rounded to 24. The quiet
    // arrival below gives 65, the middle of 26 to 104, so a price of 24 there would mean that the
    // event had lasted.
    arrive(player, Room::detroit, 2, {42});
    EXPECT_EQ(player.state().weapons[Weapon::shotgun].cost, 24);

    arrive(player, Room::detroit, 3);
    EXPECT_EQ(player.state().weapons[Weapon::shotgun].cost, 65);
    EXPECT_FALSE(player.state().randomevents);
}

TEST(MarketRoll, NukesAreOutOfStockMoreOftenThanNotAndNeverMoreThanFive) {
    Player player(Mode::days60);
    // A fixed draw would give the same stock on each roll. The seeded generator makes the draws
    // vary, and the seed makes the counts the same on each run.
    player.device.random.seeded.emplace(1);

    std::map<int, int> arrivals_by_stock;
    for (int i = 0; i < 16'000; ++i) {
        // Rolling the one weapon directly avoids 16,000 complete arrivals. Each roll replaces the
        // stock of the one before, so it must be counted at once.
        rules::roll_market(player.game(), weapon_catalogue[Weapon::nuke]);
        ++arrivals_by_stock[player.state().weapons[Weapon::nuke].stock];
    }
    // About 9,300 of 16,000 rolls is 58% with no stock, and 133 is roughly one roll in 120 with
    // five. The margins leave room for chance, should the order of the draws change.
    EXPECT_NEAR(arrivals_by_stock[0], 9'300, 200);
    EXPECT_NEAR(arrivals_by_stock[5], 133, 40);
    // Keys 0 and 5 are known to exist from the two checks above, so a size of six leaves room for
    // just four other stocks.
    EXPECT_EQ(arrivals_by_stock.size(), 6u);
}

}  // namespace
}  // namespace hotcargo::test
