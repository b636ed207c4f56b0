// Buying the safe house, and its hub, garage, loans and bank by touch.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

// The price must be exceeded, not just met: 50,000 is refused and 50,001 leaves 1.
TEST(SafeHousePurchase, TakesMoreCashThanItsPriceAndIsPaidOnce) {
    Player player(Mode::days60);
    player.tap(spot::home_half);
    player.state().money = 50'000;
    player.tap(spot::purchase);
    EXPECT_FALSE(player.state().safehouseowned);

    player.state().money = 50'001;
    // This point lies in both the purchase box and the box of the door that replaces it. The one
    // tap buys the house and must not also leave through the door.
    player.tap(spot::door);
    EXPECT_EQ(player.saved("safehouseowned"), 1);
    EXPECT_EQ(player.saved("money"), 1);
    EXPECT_TRUE(player.state().safehouse) << "the door appears under the press";

    player.state().money = 60'000;
    player.tap(spot::purchase);
    EXPECT_EQ(player.state().money, 60'000);
}

// The offer answers at any debounce timeout, so the debounce alone would not hold back a quick
// second tap. How far the view has changed by then depends on the pause, so the lengths from 0 to
// 19 frames are tried one by one.
TEST(SafeHousePurchase, IsNotMadeByADoubleTapOnTheBar) {
    for (int pause = 0; pause < 20; ++pause) {
        Player player(Mode::days60);
        player.state().money = 60'000;
        player.press(spot::home_half);
        player.release();
        player.wait(pause);
        player.press(spot::home_half);
        EXPECT_FALSE(player.state().safehouseowned) << "after " << pause << " frames";
    }
}

class InTheSafeHouse : public testing::Test {
protected:
    // Coming from page 2 rather than page 1 lets a test tell a return to the page above from a
    // reset to the first page.
    InTheSafeHouse() {
        player.show_page(2);
        player.enter_owned_safe_house();
    }

    // Looks at the open flag of each finance dialog, so a test notices an unexpected dialog as
    // well as the one it tapped for.
    bool amount_dialog_open() const {
        return std::ranges::any_of(ctrl.finance, &FinanceDialog::open);
    }

    Player player{Mode::days60};
    GameState& state = player.state();
    Controller& ctrl = player.ctrl();
};

// A hub icon and an icon of the screen it opens can share a place, so one tap could do both. The
// tap on the home half returns to the hub, without which the next icon would be tapped on the
// wrong screen.
TEST_F(InTheSafeHouse, HubIconOpensItsScreenButNotTheDialogThatAppearsUnderIt) {
    const struct {
        Point icon;
        bool Controller::*screen;
    } screens[] = {
        {spot::garage, &Controller::garage},
        {spot::loans, &Controller::moneyhouse},
        {spot::bank, &Controller::bank},
    };
    for (const auto& [icon, screen] : screens) {
        player.tap(icon);
        EXPECT_TRUE(ctrl.*screen);
        EXPECT_FALSE(amount_dialog_open());
        player.tap(spot::home_half);
    }
}

// Pages are 480 wide, so the second begins at x = 480, and y = 0 is the city above the house.
TEST_F(InTheSafeHouse, DoorLeadsBackToThePageAbove) {
    player.tap(spot::door);
    EXPECT_EQ(player.view(), (Point{480, 0}));
}

// Unlike a tier or the house, a vehicle can be bought with exactly its price: 3,000,000 leaves 0.
// Once the small plane is owned, neither it nor the hauler responds, however much cash there is.
TEST_F(InTheSafeHouse, GarageSellsOnlyALargerVehicleThatTheCashCovers) {
    player.tap(spot::garage);
    state.money = 2'999'999;
    player.tap(spot::small_plane);
    EXPECT_FALSE(ctrl.vehicle_confirmation_open());

    state.money = 3'000'000;
    player.tap(spot::small_plane);
    player.tap(spot::confirm);
    EXPECT_EQ(state.vehicle, Vehicle::smallplane);
    EXPECT_EQ(state.money, 0);
    EXPECT_TRUE(ctrl.garage);

    state.money = 1e8;
    player.told();
    player.tap(spot::hauler);
    player.tap(spot::small_plane);
    EXPECT_EQ(player.told(), Lines{});
}

TEST_F(InTheSafeHouse, ConfirmationShutsOutTheOtherVehicles) {
    state.money = 1e8;
    player.tap(spot::garage);
    player.tap(spot::small_plane);
    player.tap(spot::hauler);  // which is where Cancel is

    EXPECT_FALSE(ctrl.vehicle_confirmation_open());
    EXPECT_TRUE(ctrl.garage);
    EXPECT_EQ(state.money, 1e8);
}

// The slider is tapped at its middle, so half of the largest amount moves. Lending moves 5,000 of
// the 10,000 in cash, which takes the loans from 4,000 to 9,000. Borrowing moves 4,999,000, half
// of the 9,998,000 that would bring the debt of 2,000 up to 10,000,000.
TEST_F(InTheSafeHouse, EachAmountDialogMovesTheSlidersShareAndKeepsItsScreen) {
    const struct {
        Point screen;
        Point icon;
        double GameState::*balance;
        double balance_after;
        double cash_after;
    } dialogs[] = {
        {spot::loans, spot::upper_left, &GameState::debt, 5'001'000, 5'009'000},
        {spot::loans, spot::upper_right, &GameState::debt, 1'000, 9'000},
        {spot::loans, spot::lower_left, &GameState::loanedout, 9'000, 5'000},
        {spot::loans, spot::lower_right, &GameState::loanedout, 2'000, 12'000},
        {spot::bank, spot::upper_left, &GameState::bankedout, 11'000, 5'000},
        {spot::bank, spot::upper_right, &GameState::bankedout, 3'000, 13'000},
    };
    for (const auto& [screen, icon, balance, balance_after, cash_after] : dialogs) {
        // Put back for each row, because the dialog before has moved both the cash and one of the
        // balances.
        state.money = 10'000;
        state.debt = 2'000;
        state.loanedout = 4'000;
        state.bankedout = 6'000;
        player.tap(screen);
        player.tap(icon);
        player.tap({240, 355});
        player.tap(spot::confirm);

        EXPECT_EQ(state.*balance, balance_after);
        EXPECT_EQ(state.money, cash_after);
        EXPECT_FALSE(amount_dialog_open());
        EXPECT_FALSE(ctrl.at_hub());
        player.tap(spot::home_half);
    }
}

// Cancel overlaps the Lend icon at the lower left. With 5,000 in cash that icon could open a
// dialog, so a press that fell through would show.
TEST_F(InTheSafeHouse, CancelMovesNothingAndSparesTheIconBeneathIt) {
    player.tap(spot::loans);
    player.tap(spot::upper_left);
    player.tap(spot::cancel);

    EXPECT_FALSE(amount_dialog_open());
    EXPECT_TRUE(ctrl.moneyhouse);
    EXPECT_EQ(state.money, 5'000);
}

// Nothing is lent out here, so Collect has no amount to offer and must give neither a dialog nor a
// click.
TEST_F(InTheSafeHouse, IconWithNothingToMoveStaysSilent) {
    player.tap(spot::loans);
    player.told();
    player.tap(spot::lower_right);

    EXPECT_FALSE(amount_dialog_open());
    EXPECT_EQ(player.told(), Lines{});
}

}  // namespace
}  // namespace hotcargo::test
