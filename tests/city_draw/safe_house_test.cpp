// The safe-house row: its offer, hub, garage, loans and bank.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// The safe-house row lies one screen height, 720, below the city's. This covers the part of it
// under the second page.
const std::string dimmed_row = "fill 480,720..960,1440 rgb 0,0,0 alpha 0.8";

// In the hub under the second page.
class SafeHouseRow : public testing::Test {
protected:
    // The page is chosen first because the row is entered beneath it; that is why the tests below
    // find everything between 480 and 960 across.
    SafeHouseRow() {
        player.show_page(2);
        player.enter_owned_safe_house();
    }

    Player player{Mode::days60};
};

// Uses a player of its own, since the fixture's already owns the house.
TEST(SafeHouseOffer, StandsOnTheRowUntilItIsBought) {
    Player player(Mode::days30);
    player.show_page(2);
    player.tap(spot::home_half);
    EXPECT_THAT(player.drawn(),
                Shows({"unlock_panel 720,1040",
                       "'Safe House' 720,960 large_caption_font centre rgb 0,52,204 outlined",
                       "'$25,000' 720,1030 panel_price_font centre rgb 255,255,255 outlined"}));
    EXPECT_THAT(player.drawn(), ShowsNo("door_icon"));
    // The offer has the caption "Safe House" too, so the hub's title is ruled out by its position
    // instead of its words.
    EXPECT_THAT(player.drawn(), ShowsNo("720,1246"));

    // Ownership is granted directly, without paying, and the next frame must drop the panel.
    player.state().safehouseowned = true;
    player.wait();
    EXPECT_THAT(player.drawn(), ShowsNo("unlock_panel"));
}

TEST_F(SafeHouseRow, HubHasFourIconsUnderItsTitle) {
    EXPECT_THAT(player.drawn(),
                Shows({"'Safe House' 720,1246 high_score_font centre rgb 0,52,204 outlined",
                       "finance_icon 600,1110", "bank_icon 840,935", "door_icon 840,1110",
                       "garage_icon 600,935"}));
}

// The title is in three pieces around the bar at 720: "Garage" ends 15 to its left and the current
// vehicle's name starts 15 to its right, so it stays centred on the bar whatever the name's
// length. Frame 1 marks the vehicle owned, here the semi. The planes' costs have a font of their
// own.
TEST_F(SafeHouseRow, GarageListsEveryVehicleWithItsCostAndCapacity) {
    player.tap(spot::garage);

    EXPECT_THAT(player.drawn(),
                Shows({"'|' 720,1246 top_bar_font centre rgb 255,255,255 outlined",
                       "'Garage' 705,1246 top_bar_font right rgb 255,255,255 outlined",
                       "'Truck' 735,1246 top_bar_font left rgb 255,255,255 outlined",
                       "hauler 580,1110", "'Cost' 648,1080 row_label_font left rgb 192,192,192",
                       "'Cap' 648,1120 notice_font left rgb 192,192,192",
                       "'250 K' 648,1100 row_value_font left rgb 255,255,255",
                       "'175' 648,1140 row_value_font left rgb 255,255,255"}));
    EXPECT_THAT(player.drawn(),
                ShowsInOrder({"smallplane 805,935", "'3 Mil' 873,925 garage_cost_font", "'250'",
                              "cargoplane 805,1110", "'20 Mil' 873,1100 garage_cost_font", "'450'",
                              "semi:1 580,935", "'25 K' 648,925 row_value_font", "'100'"}));
}

TEST_F(SafeHouseRow, BoughtVehicleShowsInTheGarageAndOnTheHub) {
    const struct {
        Point slot;
        std::string panel;
        // The space in "semi " matters: it asks for the plain icon, which "semi:1" would not
        // match, so the old vehicle must have lost its mark.
        Lines in_garage;
        std::string on_hub;
    } vehicles[] = {
        {{100, 390}, "hauler_panel", {"'Hauler'", "hauler:1", "semi "}, "garage_icon:1"},
        {{325, 215}, "small_plane_panel", {"'Small Plane'", "smallplane:1"}, "garage_icon:2"},
        {{325, 390}, "cargo_plane_panel", {"'Cargo Plane'", "cargoplane:1"}, "garage_icon:3"},
    };
    // Enough for all three in turn: 250,000 + 3,000,000 + 20,000,000 = 23,250,000.
    player.state().money = 1e8;

    for (const auto& [slot, panel, in_garage, on_hub] : vehicles) {
        player.tap(spot::garage);
        player.tap(slot);
        EXPECT_THAT(player.drawn(), Shows({dimmed_row, panel + " 720,1040", "top_bar 480,720"}));
        player.tap(spot::confirm);
        EXPECT_THAT(player.drawn(), ShowsInOrder(in_garage));
        // Goes back from the garage to the hub, both to see its icon change and because the next
        // round starts by tapping that icon.
        player.tap(spot::home_half);
        EXPECT_THAT(player.drawn(), Shows({on_hub + " 600,935"}));
    }
}

TEST_F(SafeHouseRow, LoansAndBankShowTheirOwnIconsOnly) {
    player.tap(spot::loans);
    EXPECT_THAT(player.drawn(),
                Shows({"'Loans' 720,1246 high_score_font centre rgb 0,0,255 outlined",
                       "borrow_icon 600,935", "repay_icon 840,935", "lend_icon 600,1110",
                       "collect_icon 840,1110", "top_bar 480,720"}));

    // Returns to the hub, where the bank's icon is.
    player.tap(spot::home_half);
    player.tap(spot::bank);
    EXPECT_THAT(player.drawn(),
                Shows({"'Bank' 720,1246 high_score_font centre rgb 255,255,0 outlined",
                       "deposit_icon 600,935", "withdraw_icon 840,935", "top_bar 480,720"}));
}

TEST_F(SafeHouseRow, EachAmountDialogHasItsTitleAmountAndButton) {
    const struct {
        Point screen;
        Point icon;
        std::string title;
        // The amount with the slider at its right end. Paying off offers the whole debt, the two
        // withdrawals offer what is lent out or banked, and lending and depositing offer the 5,000
        // in cash. A new loan offers 9,997,000, which with the 3,000 already owed makes
        // 10,000,000.
        std::string amount;
        // Empty where the dialog draws no button picture of its own; no line is then expected for
        // it.
        std::string button;
    } dialogs[] = {
        {spot::loans, spot::upper_left, "Get Loan:", "9,997,000", ""},
        {spot::loans, spot::upper_right, "Pay Off Loan:", "3,000", ""},
        {spot::loans, spot::lower_left, "Loan Out Money:", "5,000", ""},
        {spot::loans, spot::lower_right, "Withdraw:", "7,000", "withdraw_button"},
        {spot::bank, spot::upper_left, "Deposit Money:", "5,000", "deposit_button"},
        {spot::bank, spot::upper_right, "Withdraw Money:", "9,000", "withdraw_button"},
    };
    player.state().debt = 3'000;
    player.state().loanedout = 7'000;
    player.state().bankedout = 9'000;

    for (const auto& [screen, icon, title, amount, button] : dialogs) {
        player.tap(screen);
        player.tap(icon);
        // Just beyond the track's right end at 365, so the knob stops there: 480 + 365 = 845 on
        // the sheet.
        player.tap({370, 355});

        Lines dialog{dimmed_row, "buy_panel 720,1040", "slider_track 720,1075",
                     "slider_knob 845,1075"};
        // The button is added between the knob and the title, its place in the drawing order.
        if (!button.empty()) dialog.push_back(button + " 799.5,1142.5");
        dialog.push_back("'" + title + "' 562,950 dialog_title_font left rgb 255,255,255");
        dialog.push_back("'$ " + amount + "' 850,1002.5 main_font right rgb 255,255,255");
        dialog.emplace_back("top_bar 480,720");
        EXPECT_THAT(player.drawn(), Shows(dialog));
        // Leaves without confirming, so the balances set above still hold for the next dialog, and
        // ends in the hub, where each round begins.
        player.tap(spot::home_half);
    }
}

}  // namespace
}  // namespace hotcargo::test
