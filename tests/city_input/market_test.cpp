// Buying and selling by touch.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

// With $5,000, and the AK-47 and AR-15 at $100.
class Trading : public testing::Test {
protected:
    // Because ak is a reference, this assignment writes both weapons in the game's state. Cash
    // would cover 50 pieces at 100, so the stock of 40 sets the limit.
    Trading() {
        ak = state.weapons[Weapon::ar15] = {.stock = 40, .cost = 100};
        player.wait();
    }

    // Something held and something in stock make the icon offer the choice. Held and inventory
    // change together so that the total agrees with the goods.
    void open_choice() {
        ak.held = state.inventory = 10;
        player.tap(slot1);
    }

    // Every dialog that is open, such as "buy AK-47".
    Lines open_dialogs() {
        // Lists flags in the order of the catalogue, so comparing with a single entry also proves
        // that no other weapon has a dialog open. In TradeDialog, yes marks buying and no marks
        // selling.
        Lines open;
        for (const WeaponInfo& weapon : weapon_catalogue) {
            const TradeDialog& dialog = player.ctrl().dialogs[weapon.id];
            const std::string name(weapon.name);
            if (dialog.buysell) open.push_back("choose " + name);
            if (dialog.yes) open.push_back("buy " + name);
            if (dialog.no) open.push_back("sell " + name);
        }
        return open;
    }

    Player player{Mode::days60};
    GameState& state = player.state();
    WeaponState& ak = state.weapons[Weapon::ak];
};

// Goods held allow selling and stock allows buying. Both together lead to the choice, one alone
// goes straight to its dialog, and neither leaves the icon silent. back() closes the dialog before
// the next row.
TEST_F(Trading, IconOpensWhateverCanBeDone) {
    const struct {
        int held;
        int stock;
        Lines opened;
    } cases[] = {
        {1, 1, {"choose AK-47"}},
        {1, 0, {"sell AK-47"}},
        {0, 1, {"buy AK-47"}},
        {0, 0, {}},
    };
    for (const auto& [held, stock, opened] : cases) {
        ak.held = held;
        ak.stock = stock;
        player.wait();
        player.tap({150, 270});  // also where the choice's buy row appears
        EXPECT_EQ(open_dialogs(), opened);
        EXPECT_EQ(player.told(), opened.empty() ? Lines{} : second_click);
        player.back();
    }
}

// x = 240 is the middle of the slider, so half of the 40 available, 20, are bought for 2,000. The
// tap at 165 then sells 4 of those 20 for 400, which leaves 16 pieces and 3,400.
TEST_F(Trading, BuysAndSellsTheSlidersShare) {
    player.tap(slot1);
    player.drag({365, 355}, {240, 355});
    player.tap(spot::confirm);
    EXPECT_EQ(ak.held, 20);
    EXPECT_EQ(state.money, 3'000);

    player.tap(slot1);
    player.tap(spot::sell_row);
    player.tap({165, 355});
    player.tap(spot::confirm);
    EXPECT_EQ(ak.held, 16);
    EXPECT_EQ(state.money, 3'400);
    EXPECT_EQ(open_dialogs(), Lines{}) << "the AR-15 lies under Confirm";
}

TEST_F(Trading, CancelTradesNothingAndSparesTheIconBeneathIt) {
    open_choice();
    player.tap(spot::buy_row);
    EXPECT_EQ(open_dialogs(), Lines{"buy AK-47"});

    // At a cost of 1 the weapon is well within the 5,000 in cash, so its price cannot be what
    // keeps its dialog shut when Cancel is tapped over it.
    state.weapons[Weapon::auga1].cost = 1;
    player.wait();
    player.tap(slot2);
    EXPECT_EQ(open_dialogs(), Lines{});
    EXPECT_EQ(state.money, 5'000);
}

// The same point is first an icon and then Confirm. The second press buys all 40, since the slider
// starts at its maximum: 5,000 - 4,000 = 1,000.
TEST_F(Trading, PressThatOpensADialogOverItsConfirmBuysOnlyWhenRepeated) {
    player.press(slot4);
    EXPECT_EQ(open_dialogs(), Lines{"buy AR-15"});
    EXPECT_EQ(state.money, 5'000);

    player.press(slot4);
    EXPECT_EQ(state.money, 1'000);
}

// The first point lies in both the sell row and the slider, the second in both the row and
// Confirm. A sellamount still at all 10 held shows that the slider did not move, and the open
// dialog that nothing was confirmed.
TEST_F(Trading, SellRowReachesNeitherTheSliderNorConfirmBeneathIt) {
    for (const Point overlap : {Point{200, 355}, Point{300, 392}}) {
        open_choice();
        player.tap(overlap);
        EXPECT_EQ(open_dialogs(), Lines{"sell AK-47"});
        EXPECT_EQ(player.ctrl().dialogs[Weapon::ak].sellamount, 10);
        player.tap(spot::cancel);
    }
}

// The tap at (325, 420) meets another weapon's icon beneath the choice. With no cash the buy row
// does nothing and the choice stays open.
TEST_F(Trading, ChoiceIgnoresOtherIconsAndABuyRowWithNothingToBuy) {
    open_choice();
    player.tap({325, 420});
    state.money = 0;
    player.wait();
    player.tap(spot::buy_row);

    EXPECT_EQ(open_dialogs(), Lines{"choose AK-47"});
}

TEST_F(Trading, WhileThePageTurnsIconsSlideWithItAndDialogsStayOnTheScreen) {
    player.show_page(2);
    player.press(spot::left_arrow);
    player.wait(6);
    ASSERT_NEAR(player.view().x, 184, 1);

    // With the view near x = 184, the screen point 140 lies at about 140 + 184 = 324 on the page,
    // which is on the AR-15 of the first page.
    player.press({140, 390});
    ASSERT_EQ(open_dialogs(), Lines{"buy AR-15"});
    player.press(spot::cancel);  // on the page, this is still where Confirm would be
    EXPECT_EQ(open_dialogs(), Lines{});
    EXPECT_EQ(state.money, 5'000);
}

}  // namespace
}  // namespace hotcargo::test
