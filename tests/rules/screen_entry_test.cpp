// What a launch, a restart and the entry of a city set up.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The two kinds of limit exclude each other: day modes have zero minutes, and clock modes have -10
// for the last day. The shortest mode of each kind starts with the larger stake and the cheaper
// safe house.
TEST(NewGame, EachModeSetsItsLimitItsStakeAndThePriceOfTheSafeHouse) {
    struct Case {
        Mode mode;
        int days, minutes;
        double stake, safe_house;
    };
    const Case cases[] = {
        {Mode::days30, 30, 0, 7'500, 25'000},      {Mode::days60, 60, 0, 5'000, 50'000},
        {Mode::days90, 90, 0, 5'000, 50'000},      {Mode::days180, 180, 0, 5'000, 50'000},
        {Mode::minutes2, -10, 2, 7'500, 25'000},   {Mode::minutes5, -10, 5, 5'000, 50'000},
        {Mode::minutes10, -10, 10, 5'000, 50'000}, {Mode::minutes15, -10, 15, 5'000, 50'000},
    };
    for (const auto& [mode, days, minutes, stake, safe_house] : cases) {
        SCOPED_TRACE(mode_table[mode].title);
        Player player(mode);
        const GameState& state = player.state();
        EXPECT_EQ(state.max_day, days);
        EXPECT_EQ(state.timem, minutes);
        // The stake is borrowed money, so a new game has the same sum in cash and in debt.
        EXPECT_EQ(state.money, stake);
        EXPECT_EQ(state.debt, stake);
        EXPECT_EQ(state.terms.safehousecost, safe_house);
    }
}

// The abandoned game is made as different as possible before it ends: another kind of mode,
// another home city, full tiers, cargo, a vehicle, odd balances and a later page.
TEST(NewGame, NothingOfAnAbandonedGameIsLeftInTheNext) {
    Player player(Mode::minutes2, Room::cuba);
    unlock_every_tier(player);
    load_cargo(player, Weapon::nuke, 3);
    set_balances(player, {1, 2, 3, 4});
    player.state().vehicle = Vehicle::hauler;
    player.travel_to(Room::tijuana);
    player.show_page(4);

    player.menu();
    // This tap on the open small menu leads back to the title. The ASSERT stops the test here if
    // it does not, since starting a new game from anywhere else would prove nothing.
    player.tap({240, 610});
    ASSERT_EQ(player.screen(), Screen::title);
    player.start(Mode::days60);

    // Comparing the whole state with that of a fresh player also covers fields that the test did
    // not touch. It works because both players get the same fixed draws, so their markets come out
    // alike.
    EXPECT_EQ(player.state(), Player(Mode::days60).state());
}

TEST(NewGame, TheThirdAndSixthStartAfterTheFirstPlayAskForARating) {
    // Counts ten launches of one player, whose stored settings carry over from launch to launch,
    // and returns the numbers of those that showed the prompt. The first value says whether there
    // has been a first play and the second whether the prompt has been answered.
    const auto starts_that_ask = [](double first_play, double clicked) {
        Player player;
        player.device.settings.values = {{{"Options.ini", "Options", "FirstPlay"}, first_play},
                                         {{"Options.ini", "Options", "Clicked"}, clicked}};
        std::vector<int> starts;
        for (int start = 1; start <= 10; ++start) {
            player.relaunch();
            // The prompt is looked for one frame after the launch, not straight away.
            player.wait();
            if (player.title().hider) starts.push_back(start);
        }
        return starts;
    };
    EXPECT_THAT(starts_that_ask(1, 0), ElementsAre(3, 6));
    EXPECT_THAT(starts_that_ask(1, 1), IsEmpty());
    EXPECT_THAT(starts_that_ask(0, 0), IsEmpty());
}

TEST(ScreenEntry, TheTitleRollsNoEventsAndPaysNoInterest) {
    Player player;
    // These strikes would bring events in a city. On the title they must have no effect, and the
    // bank must keep the amount it has before any payment, 2,000 / 1.004.
    player.device.random.strikes = {32, 100};
    player.wait(10);

    EXPECT_EQ(balances(player), (Balances{505'000, 5'000, 0, 1'992.03187250996}));
    EXPECT_FALSE(player.state().randomevents);
    EXPECT_FALSE(player.has_save());
}

TEST(ScreenEntry, ACityOpensOnTheLastPageWithoutASlide) {
    Player player(Mode::days60);
    // Pages are 480 wide, so the fourth begins at 3 × 480 = 1,440. The view must be there after a
    // single frame, whereas easing across even one page takes about thirty.
    player.show_page(4);
    arrive(player, Room::cuba, 2);
    player.wait();
    EXPECT_EQ(player.view(), (Point{1'440, 0}));
}

// The trip starts with two levels open, the loans screen and its borrow dialog. Both have to
// close, and the slider has to go back to its full setting, or the next dialog would open with an
// old amount.
TEST(ScreenEntry, ATripClosesWhatWasOpenInTheSafeHouse) {
    Player player(Mode::days60);
    player.enter_owned_safe_house();
    player.tap(spot::loans);
    player.tap(spot::borrow);
    player.travel_to(Room::cuba);

    EXPECT_EQ(player.state().room_at, Room::cuba);
    EXPECT_TRUE(player.ctrl().at_hub());
    EXPECT_FALSE(player.ctrl().finance[FinanceKind::borrow].open);
    EXPECT_EQ(player.ctrl().sliderpercent, 1);
}

TEST(ScreenEntry, TheMarketTakesItsFirstTapInTheSixthFrame) {
    Player player(Mode::days60);
    arrive(player, Room::cuba, 2);
    // Four frames pass and the first press falls in the fifth, where it is ignored. The same press
    // one frame later opens the dialog, which fixes the exact end of the delay.
    player.wait(4);

    player.press(slot1);
    EXPECT_FALSE(player.ctrl().trade_dialog_open());
    player.press(slot1);
    EXPECT_TRUE(player.ctrl().trade_dialog_open());
}

// The days tried lie on both sides of the halfway day and the last, so a neighbour such as 14, 16
// or 29 would show up in the result. In the 30-day mode, days 45 and 90 are past the end and bring
// nothing, and a clock mode has no such days at all.
TEST(ScreenEntry, TheHalfwayDayAndTheLastBringAnAdvertisement) {
    const std::pair<Mode, std::vector<int>> cases[] = {
        {Mode::days30, {15, 30}},
        {Mode::days90, {45, 90}},
        {Mode::minutes5, {}},
    };
    for (const auto& [mode, expected] : cases) {
        Player player(mode);
        std::vector<int> days;
        for (const int day : {1, 5, 14, 15, 16, 29, 30, 45, 90}) {
            arrive(player, Room::cuba, day);
            player.wait(4);
            // Nothing may be asked of the device in the first four frames; the request belongs to
            // the fifth. This check also needs told() to hand over its lines and forget them, or
            // the previous day's request would still be there.
            EXPECT_THAT(player.told(), IsEmpty());
            player.wait();
            if (player.told() == Lines{"interstitial"}) days.push_back(day);
        }
        EXPECT_EQ(days, expected);
    }
}

TEST(ScreenEntry, SigningInFromTheTitleEntersNoCityUnderThePointer) {
    Player player;
    // The title is left to settle first, so that the tap is not lost as coming too soon.
    player.settle();
    player.tap({240, 630});
    player.press({240, 630});
    ASSERT_THAT(player.told(), Contains("sign in"));

    // The pointer moves to a place that means something only on the map. Five more frames then
    // give a mistaken entry time to happen, and such an entry would change the screen or write a
    // save.
    player.move({275, 540});  // where the map has Mexico City
    player.wait(5);
    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_FALSE(player.has_save());
}

}  // namespace
}  // namespace hotcargo::test
