// What the six loan and bank dialogs offer and move.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

// A dialog is two taps away: the first icon leads to the loans or the bank screen, the second
// opens the dialog there.
struct Errand {
    const char* name;
    Point screen_icon;
    Point icon;
};

constexpr Errand borrow{"borrow", spot::loans, spot::borrow};
constexpr Errand repay{"repay", spot::loans, {360, 215}};
constexpr Errand lend{"lend", spot::loans, {120, 390}};
constexpr Errand collect{"collect", spot::loans, {360, 390}};
constexpr Errand deposit{"deposit", spot::bank, {120, 215}};
constexpr Errand withdraw{"withdraw", spot::bank, {360, 215}};

// The balances have to be set before the last tap, as they decide whether the dialog opens at all
// and how much it offers.
void begin(Player& player, const Errand& errand, const Balances& with) {
    set_balances(player, with);
    player.enter_owned_safe_house();
    player.tap(errand.screen_icon);
    player.tap(errand.icon);
}

bool dialog_open(Player& player) {
    return std::ranges::any_of(player.ctrl().finance, &FinanceDialog::open);
}

// Balances are cash, debt, money lent and bank. Without touching the knob, borrowing takes the
// smallest loan of 1,000 and the others move as much as they can. The knob runs from 115 to 365,
// with 240 half way: with a debt of 400 there is room for 9,999,600, so half is 4,999,800. Half of
// 1,001 lent is rounded up to 501.
TEST(FinanceOperations, EachMovesItsShareBetweenTheCashAndOneBalance) {
    constexpr Balances start{1'001, 400, 300, 200};
    // An empty optional leaves the knob where the dialog put it, which tests the amount offered on
    // opening.
    constexpr std::optional<double> untouched;
    struct Case {
        Errand errand;
        Balances before;
        std::optional<double> knob_x;
        Balances after;
    };
    const Case cases[] = {
        {borrow, start, untouched, {2'001, 1'400, 300, 200}},
        {borrow, start, 240, {5'000'801, 5'000'200, 300, 200}},
        {borrow, start, 365, {10'000'601, 10'000'000, 300, 200}},
        {borrow, {0, 9'999'500, 0, 0}, untouched, {1'000, 10'000'500, 0, 0}},
        {repay, start, untouched, {601, 0, 300, 200}},
        {repay, {300, 400, 0, 0}, untouched, {0, 100, 0, 0}},
        {repay, start, 115, {1'000, 399, 300, 200}},
        {lend, start, untouched, {0, 400, 1'301, 200}},
        {lend, start, 240, {500, 400, 801, 200}},
        {collect, start, untouched, {1'301, 400, 0, 200}},
        {deposit, start, untouched, {0, 400, 300, 1'201}},
        {deposit, {6e9, 0, 0, 0}, untouched, {0, 0, 0, 6e9}},
        {withdraw, start, untouched, {1'201, 400, 300, 0}},
        {withdraw, start, 115, {1'002, 400, 300, 199}},
        {withdraw, {0, 0, 0, 200.75}, untouched, {200, 0, 0, 0.75}},
    };
    for (const auto& [errand, before, knob_x, after] : cases) {
        SCOPED_TRACE(errand.name);
        Player player(Mode::days60);
        begin(player, errand, before);
        if (knob_x) slide_to(player, *knob_x);
        player.tap(spot::confirm);

        // All four balances are compared, so money that leaked into one of the others would be
        // noticed. The smallest loan is granted even with room for only 500, ending above the cap,
        // and the 75 cents in the bank stay there because only whole dollars move.
        EXPECT_EQ(balances(player), after);
        EXPECT_FALSE(dialog_open(player));
        // The slider is shared, so it must be back at its full setting for the next dialog.
        EXPECT_EQ(player.ctrl().sliderpercent, 1);
    }
}

// The balances that do not matter are 5, so the missing one is the sole reason. Repaying needs
// both a debt and cash, and 0.75 in the bank is less than the one dollar that can be withdrawn.
TEST(FinanceOperations, NoneOpensWithNothingToMove) {
    const std::pair<Errand, Balances> cases[] = {
        {borrow, {5, 10'000'000, 5, 5}}, {repay, {5, 0, 5, 5}},
        {repay, {0, 5, 5, 5}},           {lend, {0, 5, 5, 5}},
        {collect, {5, 5, 0, 5}},         {deposit, {0, 5, 5, 5}},
        {withdraw, {5, 5, 5, 0.75}},
    };
    for (const auto& [errand, with] : cases) {
        Player player(Mode::days60);
        begin(player, errand, with);
        EXPECT_FALSE(dialog_open(player)) << errand.name;
    }
}

TEST(FinanceOperations, NothingIsBorrowedOnceInterestTakesTheDebtPastTheCap) {
    for (const double knob_x : {115, 365}) {
        Player player(Mode::minutes5);
        // The dialog opens with room for 500,000. Interest of 8% then brings the debt to
        // 10,260,000 while it is open, so the amount chosen earlier is no longer allowed at either
        // end of the knob.
        begin(player, borrow, {100, 9'500'000, 0, 0});
        slide_to(player, knob_x);
        player.wait(300);
        // If the dialog had closed by itself, the tap on confirm would prove nothing.
        ASSERT_TRUE(dialog_open(player));

        player.tap(spot::confirm);
        EXPECT_EQ(balances(player), (Balances{100, 10'260'000, 0, 0}));
    }
}

TEST(FinanceOperations, TheKnobStaysWithTheSmallestLoanWhileTheViewIsStillSliding) {
    Player player(Mode::days60);
    player.enter_owned_safe_house();
    player.tap(spot::loans);
    // Shifts the view by hand, as if the screen had not quite arrived when the icon is tapped. The
    // knob must still start at its left end, 115, with the amount that belongs there.
    player.game().stage.view.y -= 20;
    player.tap(spot::borrow);

    EXPECT_EQ(player.ctrl().finance[FinanceKind::borrow].amount, 1'000);
    EXPECT_THAT(player.drawn(), testing::Contains(testing::StartsWith("slider_knob 115,")));
}

}  // namespace
}  // namespace hotcargo::test
