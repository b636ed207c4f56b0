// The final sale, the score, and the order in which the tally counts up to it.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;

// Net cash, money lent out, debt and bank balance, as counted so far.
std::array<double, 4> counts(Player& player) {
    const GameState& state = player.state();
    return {state.endgamemoneycount, state.endgameloancount, state.endgamedebtcount,
            state.endgamebankcount};
}

// Runs the tally to its end and tells what moved, one line for each change of activity.
Lines unfolding(Player& player) {
    const GameState& state = player.state();
    const Controller& ctrl = player.ctrl();
    // The pairs hold references, so each pass of the loops below reads the current value and not
    // the one at the start.
    const std::pair<const char*, const double&> figures[] = {
        {"net counts", state.endgamemoneycount}, {"loan fades in", ctrl.endgameloanfadein},
        {"loan counts", state.endgameloancount}, {"debt fades in", ctrl.endgamedebtfadein},
        {"debt counts", state.endgamedebtcount}, {"bank fades in", ctrl.endgamebankfadein},
        {"bank counts", state.endgamebankcount},
    };

    Lines moves;
    for (int frame = 0; frame < 500; ++frame) {
        std::vector<double> before;
        for (const auto& [name, value] : figures) before.push_back(value);
        player.wait();

        auto was = before.begin();
        for (const auto& [name, value] : figures) {
            // The earlier values were stored in the order of the figures, so the iterator has to
            // advance for each figure, moved or not.
            const bool moved = value != *was++;
            // A name is added only if it differs from the last one, which makes a count of many
            // frames a single line. Two figures moving in the same frames would show up as
            // alternating names.
            if (moved && (moves.empty() || moves.back() != name)) moves.emplace_back(name);
        }
    }
    return moves;
}

TEST(EndOfGame, EverythingHeldIsSoldWholeWhereverTheSliderStands) {
    Player player(Mode::minutes5);
    load_cargo(player, Weapon::ak, 3);   // at $424
    load_cargo(player, Weapon::p90, 5);  // at $55,925
    player.tap(slot1);
    player.tap(spot::sell_row);
    // Leaves the sell dialog open with only part of a load chosen, which the final sale must
    // ignore.
    slide_to(player, 215);
    finish_game(player);

    // The 5,000 this mode starts with, plus 3 x 424 = 1,272 and 5 x 55,925 = 279,625.
    EXPECT_EQ(player.state().money, 285'897);
    EXPECT_EQ(player.state().inventory, 0);
    EXPECT_FALSE(player.ctrl().trade_dialog_open());
}

// Balances are given as cash, debt, money lent and bank. The first case is 1,000 - 1.5 x 200 + 50
// + 30 = 780. The halves fix the rounding: 89.5 gives 90 but -10.5 gives -10, where std::round
// would give -11. The last score does not fit in 32 bits.
TEST(EndOfGame, TheScoreIsTheNetWorthWithTheDebtWeighedOneAndAHalfTimes) {
    const std::pair<Balances, double> cases[] = {
        {{1'000, 200, 50, 30}, 780}, {{100, 7, 0, 0}, 90},  // 89.5
        {{0, 7, 0, 0}, -10},                                // -10.5
        {{0, 0, 0, 12.4}, 12},       {{9e9, 2e9, 0, 1}, 6'000'000'001},
    };
    for (const auto& [with, score] : cases) {
        Player player(Mode::days30);
        set_balances(player, with);
        finish_game(player);
        EXPECT_EQ(player.state().maxendgamemoneycountforhighscores, score);
    }
}

// The net cash counts up to the cash alone, then moves again after each of the other lines: up by
// the 500 lent, down by the weighed debt and up by the 300 banked.
TEST(EndOfGame, TheLinesTakeTurnsAndTheNetCashTakesInEach) {
    Player player(Mode::days30);
    set_balances(player, {1'000, 7, 500, 300});
    finish_game(player);

    // A fade gets one frame in before the net cash takes up the line above, and then waits for it.
    EXPECT_THAT(unfolding(player),
                ElementsAre("net counts", "loan fades in", "loan counts", "debt fades in",
                            "net counts", "debt fades in", "debt counts", "bank fades in",
                            "net counts", "bank fades in", "bank counts", "net counts"));
    // The debt line shows 1.5 x 7 = 10.5, and the net cash ends on 1,789.5 rounded to 1,790.
    EXPECT_THAT(counts(player), ElementsAre(1'790, 500, 10.5, 300));
}

TEST(EndOfGame, ACountTakesFiftyFramesAndAFadeTwenty) {
    Player player(Mode::days30);
    set_balances(player, {1'000, 0, 500, 0});
    finish_game(player);
    // One step of 1,000 / 50 has already been taken when the game is over, so 49 are left.
    EXPECT_THAT(counts(player), ElementsAre(20, 0, 0, 0));

    // The 49 remaining steps and the 20 frames of the fade, after which the loan line is visible
    // but still at zero. One more frame brings its first step, 500 / 50 = 10.
    player.wait(49 + 20);
    EXPECT_THAT(counts(player), ElementsAre(1'000, 0, 0, 0));
    player.wait();
    EXPECT_THAT(counts(player), ElementsAre(1'000, 10, 0, 0));
}

// Lines with nothing to count must not hold up those after them, and the net cash has to count
// down as well as up: 100 + 400 - 1.5 x 1,000 = -1,000. The flag checked at the end shows that the
// last line was reached too.
TEST(EndOfGame, TheTallyAlsoArrivesAtNothingAndAtALoss) {
    const std::pair<Balances, std::array<double, 4>> cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{300, 200, 0, 0}, {0, 0, 300, 0}},
        {{100, 1'000, 0, 400}, {-1'000, 0, 1'500, 400}},
    };
    for (const auto& [with, expected] : cases) {
        Player player(Mode::days30);
        set_balances(player, with);
        finish_game(player);
        player.wait(400);

        EXPECT_EQ(counts(player), expected);
        EXPECT_TRUE(player.ctrl().fadeinbankedout);
    }
}

TEST(EndOfGame, TimeUpBringsTheTallyOutOfTheSafeHouseAndFromUnderTheMenu) {
    Player at_home(Mode::minutes2);
    at_home.enter_owned_safe_house();
    finish_game(at_home);
    // The view is compared only after it has come to rest, since it may still be moving when the
    // time runs out.
    at_home.settle();
    EXPECT_EQ(at_home.view(), (Point{0, 0}));

    Player in_menu(Mode::minutes2);
    in_menu.menu();
    finish_game(in_menu);
    in_menu.tap(spot::nowhere);
    // The whole list is compared, so the finished game must be reported exactly once even though
    // the menu was open.
    EXPECT_THAT(in_menu.told(), ElementsAre("event Finished a Game"));
}

TEST(EndOfGame, TheBannerStaysOffTheTally) {
    Player player(Mode::days30);
    finish_game(player);
    // Looked at in every frame, because a banner that showed briefly and left again would pass a
    // single check at the end.
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(player.device.services.banner, (Point{0, 5'000}));
        player.wait();
    }
}

}  // namespace
}  // namespace hotcargo::test
