// Interest by the trip in the day modes, and by the clock in time attack.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

// In the order the tests use them, the four amounts are cash, debt, money lent out and money in
// the bank. Round figures make each percentage easy to read: a debt of 11,600 afterwards means 16%
// was charged.
constexpr Balances before{1'000, 10'000, 10'000, 10'000};

// The draw moves only the rate on lent money: at 30 days it runs from 9,600 to 10,500, while debt
// and bank stay at 16% and 0.4%. Loan news shifts that result, so at 90 days strike 32 lifts the
// low end from 9,800 to 10,200 and strike 56 cuts the high end from 10,250 to 9,850.
TEST(Interest, AnArrivalAppliesTheModesTermsAndTheLoanNews) {
    struct Case {
        Mode mode;
        std::deque<int> strikes;
        double luck;  // of the lending rate's draw
        Balances after;
    };
    const Case cases[] = {
        {Mode::days30, {}, 0, {1'000, 11'600, 9'600, 10'040}},
        {Mode::days30, {}, 1, {1'000, 11'600, 10'500, 10'040}},
        {Mode::days60, {}, 0, {1'000, 10'800, 9'800, 10'020}},
        {Mode::days180, {}, 1, {1'000, 10'800, 10'250, 10'020}},
        {Mode::days90, {32}, 0, {1'000, 10'800, 10'200, 10'020}},
        {Mode::days90, {56}, 1, {1'000, 10'800, 9'850, 10'020}},
        // Against the clock only the loan news counts.
        {Mode::minutes5, {}, 1, before},
        {Mode::minutes2, {32}, 1, {1'000, 10'000, 10'900, 10'000}},
        {Mode::minutes10, {56}, 0, {1'000, 10'000, 9'400, 10'000}},
    };
    for (const auto& [mode, strikes, luck, after] : cases) {
        Player player(mode);
        set_balances(player, before);
        player.device.random.fraction = luck;
        player.device.random.strikes = strikes;
        player.travel_to(Room::anchorage);
        EXPECT_EQ(balances(player), after) << mode_table[mode].title;
    }
}

// The bank amount 1,992.0318… is 2,000 / 1.004, so two payments of 0.4% give 2,000 and then 2,008.
// At 60 days, two of 0.2% come to about 2,000. The clock mode shows the unpaid amount, and in all
// three rows the debt is still the opening stake.
TEST(Interest, TheFirstDayPaysTheBankTwiceAndCostsNothing) {
    const std::pair<Mode, Balances> cases[] = {
        {Mode::days30, {7'500, 7'500, 0, 2'008}},
        {Mode::days60, {5'000, 5'000, 0, 2'000}},
        {Mode::minutes2, {7'500, 7'500, 0, 1'992.03187250996}},
    };
    for (const auto& [mode, expected] : cases) {
        Player player(mode);
        EXPECT_EQ(balances(player), expected);
    }
}

TEST(Interest, AgainstTheClockItComesEveryTenSecondsAndEndsTheLoanNews) {
    Player player;
    player.choose_mode(Mode::minutes2);
    set_balances(player, before);
    arrive(player, Room::detroit, 1, {56});
    // The news that came with the arrival has already changed the lent sum, so it is put back to a
    // round figure before the timed payment is measured.
    player.state().loanedout = 10'000;

    player.wait(300);
    EXPECT_EQ(balances(player), before);
    EXPECT_TRUE(player.ctrl().events[Event::loandrop]);

    // Frame 301 makes the first payment, after which the loan news is over. The lent sum becomes
    // 10,050, halfway between the 9,600 and 10,500 of the first test.
    player.wait();
    EXPECT_EQ(balances(player), (Balances{1'000, 11'600, 10'050, 10'040}));
    EXPECT_FALSE(player.ctrl().events[Event::loandrop]);

    // Later payments are 300 frames apart, and the debt compounds: 11,600 × 1.16 = 13,456.
    player.wait(299);
    EXPECT_EQ(player.state().debt, 11'600);
    player.wait();
    EXPECT_EQ(player.state().debt, 13'456);
}

TEST(Interest, ItWaitsForTheClockToLeaveItsFullMinutes) {
    Player player(Mode::minutes5);
    // A zero countdown makes the interest due at once, yet the debt has to hold through the whole
    // cdts wait. The frame after that charges 8% of 5,000, which is 400.
    player.state().loancd = 0;
    player.wait(player.state().cdts);
    EXPECT_EQ(player.state().debt, 5'000);

    player.wait();
    EXPECT_EQ(player.state().debt, 5'400);
}

TEST(Interest, TimeCostsNothingInADayModeOrAfterTheEnd) {
    Player unhurried(Mode::days30);
    // 320 frames is longer than the 300 between two payments, so a clock that was still charging
    // interest would show in the debt.
    unhurried.wait(320);
    EXPECT_EQ(unhurried.state().debt, 7'500);

    Player finished(Mode::minutes2);
    finish_game(finished);
    finished.wait(320);
    EXPECT_EQ(finished.state().debt, 7'500);
}

}  // namespace
}  // namespace hotcargo::test
