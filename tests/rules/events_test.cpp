// Which events can strike where and when, and how they share the notice's three slots.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The keys in the notice's slots.
Lines news(Player& player) {
    // A slot holds an index into the notices or nothing. Empty slots are skipped, so the keys come
    // out in slot order without gaps.
    Lines keys;
    for (const auto& slot : player.ctrl().random_slots) {
        if (slot) keys.emplace_back(event_notices[*slot].key);
    }
    return keys;
}

// The numbers are the upper ends of the ranges rolled, so 32 is a chance of 1 in 32. Each list
// starts with the two loan events, 32 for the spike and 56 for the drop, followed by the city's
// own. Adding, removing or reordering an event changes its city's list.
TEST(Events, EachCityRollsItsOwnInOrderAtTheirOdds) {
    const std::pair<Room, std::vector<double>> cities[] = {
        {Room::tijuana, {32, 56, 15, 22, 100, 30}},
        {Room::detroit, {32, 56, 20, 30, 100, 42, 45, 35, 100}},
        {Room::cuba, {32, 56, 20, 100, 45}},
        {Room::mexico_city, {32, 56, 100, 40, 22}},
        {Room::st_louis, {32, 56, 100, 35, 44}},
        {Room::prince_george, {32, 56, 100, 100, 32, 62}},
        {Room::anchorage, {32, 56, 100, 25, 15, 25}},
    };
    Player player(Mode::days60);
    // Some events wait for a tier or for the third day, so both conditions are met here to have
    // every roll take place.
    unlock_every_tier(player);
    for (const auto& [city, expected] : cities) {
        // Drops the draws of the previous arrival, so that the list holds those of one city.
        player.device.random.draws.clear();
        arrive(player, city, 3);

        std::vector<double> range_tops;
        for (const auto& [low, high] : player.device.random.draws) {
            // Draws that do not start at 1 serve other purposes and are left out.
            if (low == 1) range_tops.push_back(high);
        }
        EXPECT_EQ(range_tops, expected) << city_catalogue[city].name;
    }
}

struct Strike {
    const char* key;
    Room city;
    // Names the ranges whose rolls are to strike, by their upper end and in order. A negative
    // entry lets the first roll of that range pass: Prince George rolls 100 twice, so {-100, 100}
    // picks the second.
    std::deque<int> rolls;
};

TEST(Events, MostCanStrikeOnTheFirstDay) {
    const Strike strikes[] = {
        {"loanspike", Room::anchorage, {32}},
        {"loandrop", Room::st_louis, {56}},
        {"tijuana_9mm", Room::tijuana, {15}},
        {"mexico_ak", Room::tijuana, {22}},
        {"detroit_ak_shortage", Room::detroit, {20}},
        {"detroit_gun_bans", Room::detroit, {30}},
        {"detroit_usas", Room::detroit, {42}},
        {"mex_rpg", Room::mexico_city, {22}},
        {"louis_aug", Room::st_louis, {35}},
        {"canadian_prime", Room::prince_george, {-100, 100}},
        {"alaska_hunting", Room::anchorage, {25}},
    };
    // One player makes all the trips, so each arrival must also clear the notice of the one
    // before.
    Player player(Mode::days60);
    for (const auto& [key, city, rolls] : strikes) {
        arrive(player, city, 1, rolls);
        EXPECT_THAT(news(player), ElementsAre(key));
        EXPECT_TRUE(player.state().randomevents) << key;
    }
}

TEST(Events, SomeWaitForOneTierWhateverTheOthers) {
    const std::pair<Tier, Strike> strikes[] = {
        {Tier::tier2, {"tijuana_gun_jack", Room::tijuana, {30}}},
        {Tier::tier2, {"detroit_uzi", Room::detroit, {45}}},
        {Tier::tier2, {"louis_uzi", Room::st_louis, {44}}},
        {Tier::tier2, {"alaska_bear", Room::anchorage, {15}}},
        {Tier::tier2, {"anchorage_g36", Room::anchorage, {-25, 25}}},
        {Tier::tier3, {"detroit_p90", Room::detroit, {35}}},
        {Tier::tier3, {"mexico_city_grenade_shipment", Room::mexico_city, {40}}},
        {Tier::tier3, {"prince_george_p90", Room::prince_george, {-32, 32}}},
        {Tier::tier4, {"cuba_lmg", Room::cuba, {45}}},
        {Tier::tier5, {"railgun", Room::prince_george, {62}}},
    };
    Player player(Mode::days60);
    for (const auto& [tier, strike] : strikes) {
        unlock_every_tier(player);
        // First every tier but the needed one is open and nothing may strike, on a day late enough
        // to rule out the date as the reason. Then only the needed one is open, and the event
        // strikes on the first day already.
        player.state().tiers[tier] = false;
        arrive(player, strike.city, 3, strike.rolls);
        EXPECT_THAT(news(player), IsEmpty());

        player.state().tiers = {};
        player.state().tiers[tier] = true;
        arrive(player, strike.city, 1, strike.rolls);
        EXPECT_THAT(news(player), ElementsAre(strike.key));
    }
}

TEST(Events, HavanasFloodWaitsForDayThreeExceptAgainstTheClock) {
    Player player(Mode::days60);
    arrive(player, Room::cuba, 2, {20});
    EXPECT_THAT(news(player), IsEmpty());
    arrive(player, Room::cuba, 3, {20});
    EXPECT_THAT(news(player), ElementsAre("cuba_rpg_flood"));

    // A game against the clock has no third day to wait for, so the flood can come at once.
    Player timed(Mode::minutes5);
    arrive(timed, Room::cuba, 1, {20});
    EXPECT_THAT(news(timed), ElementsAre("cuba_rpg_flood"));
}

// Half of 10,001 is 5,000.5, and the player keeps 5,001, so the odd amount also fixes the
// rounding. A second mugging leaves 2,501, which happens only in Detroit against the clock: it has
// two rolls of 100 that can both strike there, but only one does on day three. Havana's mugger is
// the one that does not wait for the third day.
TEST(Events, MuggersTakeHalfTheCashEachTimeTheyMayStrike) {
    struct Case {
        Room city;
        double on_day_two, on_day_three, against_the_clock;
    };
    const Case cases[] = {
        {Room::tijuana, 10'001, 5'001, 5'001},   {Room::detroit, 10'001, 5'001, 2'501},
        {Room::cuba, 5'001, 5'001, 5'001},       {Room::mexico_city, 10'001, 5'001, 5'001},
        {Room::st_louis, 10'001, 5'001, 5'001},  {Room::prince_george, 10'001, 5'001, 5'001},
        {Room::anchorage, 10'001, 5'001, 5'001},
    };
    for (const Case& left : cases) {
        SCOPED_TRACE(city_catalogue[left.city].name);
        // A new player for each visit, so that one mugging does not reduce the cash for the next.
        const auto cash_after = [&](Mode mode, int day) {
            Player player(mode);
            player.state().money = 10'001;
            arrive(player, left.city, day, {100, 100});
            return player.state().money;
        };
        EXPECT_EQ(cash_after(Mode::days60, 2), left.on_day_two);
        EXPECT_EQ(cash_after(Mode::days60, 3), left.on_day_three);
        EXPECT_EQ(cash_after(Mode::minutes5, 1), left.against_the_clock);
    }
}

TEST(Events, NobodyIsMuggedOnTheHomeCityPick) {
    Player player;
    // Set before the mode is chosen, because choosing it already rolls the events of the home
    // city. On a later timed visit the two 100s would mean two muggings; here only the 42 may
    // strike.
    player.device.random.strikes = {100, 42, 100};
    player.choose_mode(Mode::minutes5);

    EXPECT_EQ(player.state().money, 5'000);
    EXPECT_THAT(news(player), ElementsAre("detroit_usas"));
}

TEST(Events, ASpikeRulesOutADrop) {
    Player player(Mode::days60);
    // Both loan rolls are set to strike, but the drop must stay out once the spike is in. The
    // city's own event is not affected and takes the next slot.
    arrive(player, Room::tijuana, 2, {32, 56, 15});
    EXPECT_THAT(news(player), ElementsAre("loanspike", "tijuana_9mm"));
}

// The loan event loses its slot but stays in force: its flag is still set and the rate stays at
// 4.25. Code that needs to know about it must therefore ask the flags and not the notice.
TEST(Events, TwoOfThemPushALoanEventOffTheNoticeButLeaveItsRate) {
    const Strike strikes[] = {
        {"detroit_ak_shortage", Room::detroit, {32, 20}},
        {"cuba_rpg_flood", Room::cuba, {32, 20}},
    };
    Player player(Mode::days60);
    for (const auto& [key, city, rolls] : strikes) {
        arrive(player, city, 3, rolls);
        EXPECT_THAT(news(player), ElementsAre(key));
        EXPECT_TRUE(player.ctrl().events[Event::loanspike]);
        EXPECT_EQ(player.state().loanedoutrate, 4.25);
    }
}

TEST(Events, NothingHappensOnceTheThreeSlotsAreTaken) {
    Player player(Mode::minutes5);
    // The shortage takes the slot of the loan spike, then the gun bans and the first mugger fill
    // the other two. The 42 and the second 100 come too late, so the cash is halved once, from
    // 5,000 to 2,500, and not again to 1,250.
    arrive(player, Room::detroit, 1, {32, 20, 30, 100, 42, 100});

    EXPECT_THAT(news(player), ElementsAre("detroit_ak_shortage", "detroit_gun_bans", "mugged"));
    EXPECT_EQ(player.state().money, 2'500);
    EXPECT_EQ(player.state().weapons[Weapon::shotgun].cost, 65);
}

}  // namespace
}  // namespace hotcargo::test
