// Hurrying the tally, leaving the finished game, and the button in the corner.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

// Reported by a press that the end screen takes, not by passing frames: the three frames waited in
// the constructor add no line of their own.
const Lines finished{"event Finished a Game"};
constexpr Point corner_button{390, 686};

// On the second page, a few frames into the count of the cash.
class EndScreenPress : public testing::Test {
protected:
    // The page is chosen while the game still runs, and the balances are in place before endgame
    // starts the count towards them. Three frames leave the cash line unfinished, so the first
    // skip has something to fill.
    EndScreenPress() {
        player.show_page(2);
        state.money = 100'000;
        state.loanedout = 20'000;
        state.debt = 2'000;
        state.bankedout = 400;
        state.endgame = true;
        player.wait(3);
    }

    void skip() { player.press(spot::nowhere); }
    // The flag comes by reference, so each frame reads the controller's current value. It gives up
    // after 300 frames, but a failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    void wait_until(const bool& flag) {
        for (int frame = 0; frame < 300 && !flag; ++frame) player.wait();
        ASSERT_TRUE(flag);
    }

    Player player{Mode::days60};
    GameState& state = player.state();
    Controller& ctrl = player.ctrl();
};

// Each skip finishes one step: the cash at 100,000, then the loans at 20,000, then the loans added
// to the cash for 120,000, then debt and bank together. The debt of 2,000 counts as 3,000. The
// save outlives all of these and goes only with the press that leaves.
TEST_F(EndScreenPress, FillsTheLinesInTurnThenDeletesTheSaveAndLeaves) {
    skip();
    EXPECT_EQ(state.endgamemoneycount, 100'000);
    EXPECT_EQ(state.endgameloancount, 0);
    EXPECT_EQ(player.told(), finished);

    skip();
    EXPECT_EQ(state.endgameloancount, 20'000);
    EXPECT_EQ(ctrl.endgameloanfadein, 1);
    EXPECT_EQ(state.endgamedebtcount, 0);

    player.wait();
    skip();
    EXPECT_EQ(state.endgamemoneycount, 120'000);
    EXPECT_EQ(state.endgamedebtcount, 0);

    skip();
    EXPECT_EQ(state.endgamedebtcount, 3'000);
    EXPECT_EQ(state.endgamebankcount, 400);
    EXPECT_EQ(ctrl.endgamebankfadein, 1);
    ASSERT_TRUE(player.has_save());

    player.wait(5);
    player.told();
    skip();
    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_FALSE(player.has_save());
    EXPECT_EQ(player.told(), (Lines{"event Finished a Game", "pulse 0.2", "stop second_click",
                                    "play second_click"}));
}

TEST_F(EndScreenPress, LeavesAtOnceWhileTheDebtIsCounting) {
    wait_until(ctrl.fadeindebt);
    skip();
    EXPECT_EQ(player.screen(), Screen::title);
}

// With nothing lent out, the second skip meets a loan line of zero and does not move on to the
// debt. Once the debt fades in, a skip fills it to 3,000 and the game stays on this screen.
TEST_F(EndScreenPress, CannotHurryALineOfZeroThatIsStillFadingIn) {
    state.loanedout = state.bankedout = 0;
    player.wait();
    skip();
    skip();
    EXPECT_EQ(state.endgamedebtcount, 0);

    wait_until(ctrl.fadeindebt);
    skip();
    EXPECT_EQ(state.endgamedebtcount, 3'000);
    EXPECT_EQ(player.screen(), Screen::city);
}

// Doubles near 100,000 lie about 1.5e-11 apart, so 1e-10 is a real difference. An exact comparison
// would spend this press on the cash line and leave the loans at 0.
TEST_F(EndScreenPress, TakesACountAHairShortOfItsTargetAsDone) {
    state.endgamemoneycount = 100'000 - 1e-10;
    skip();
    EXPECT_EQ(state.endgameloancount, 20'000);
}

TEST_F(EndScreenPress, CornerButtonAnswersInsideItsBoxOnly) {
    for (const auto& [at, inside] : probes_of({300, 652, 480, 720})) {
        // Signing in lasts, so it is undone before each probe. Otherwise one hit would make the
        // later misses look like hits.
        player.device.services.is_signed_in = false;
        player.tap(at);
        EXPECT_EQ(player.device.services.is_signed_in, inside) << "at " << at;
    }
    EXPECT_LT(state.endgamemoneycount, 100'000) << "neither the button nor its edges skip";
}

// The score posted is 100,000 in cash + 20,000 lent out - 3,000 for the debt + 400 in the bank =
// 117,400. The third press clicks again but neither signs in nor posts a second time.
TEST_F(EndScreenPress, CornerButtonSignsInOnceAndSoGetsTheScorePosted) {
    player.press(corner_button);
    EXPECT_EQ(player.told(), (Lines{"event Finished a Game", "sign in", "pulse 0.2",
                                    "stop second_click", "play second_click", "post 60 117400"}));

    player.press(corner_button);
    EXPECT_EQ(player.told(), Lines{}) << "too soon";

    player.press(corner_button);
    EXPECT_EQ(player.told(), (Lines{"event Finished a Game", "pulse 0.2", "stop second_click",
                                    "play second_click"}));
}

// On page 2 each of these points would answer during play. Here the press counts only as one on
// the end screen, while the top bar still moves on from debt to loans.
TEST_F(EndScreenPress, ReachesNothingOfTheCityButItsTopBar) {
    for (const Point at : {slot2, spot::left_arrow, spot::travel_half, spot::home_half}) {
        player.press(at);
        EXPECT_EQ(player.told(), finished) << "at " << at;
    }
    player.press({100, 50});
    EXPECT_EQ(state.pagetop, FinanceLine::loanedout);
}

// The second tap lies on the menu's restart row, which has no effect here either: the menu stays
// open.
TEST_F(EndScreenPress, DoesNothingUnderTheSmallMenu) {
    player.menu();
    player.tap(spot::nowhere);
    player.tap({240, 610});

    EXPECT_EQ(player.told(), Lines{});
    EXPECT_TRUE(ctrl.smallmenu);
}

}  // namespace
}  // namespace hotcargo::test
