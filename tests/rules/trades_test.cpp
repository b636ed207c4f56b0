// How many weapons can change hands, and what a purchase or a sale moves.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::FieldsAre;

// Units held, units in the city, cost basis, cash and load.
auto position(Player& player, Weapon id) {
    // The cost basis is what the units held cost together, not the price of one. The tuple lets a
    // test check all five numbers at once, so a trade that moves the goods but not the money
    // fails.
    const GameState& state = player.state();
    const WeaponState& weapon = state.weapons[id];
    return std::tuple(weapon.held, weapon.stock, weapon.average, state.money, state.inventory);
}

// The cases let each limit decide in turn. With $1,000 at $300 cash allows 3, but 98 units carried
// leave room for 2 in a load of 100. $900 buys exactly 3 and $899 only 2. With 5e15 the affordable
// count is far beyond the range of an int, and the stock of 50 must still win.
TEST(Trades, TheBuyLimitIsTheLeastOfCashRoomAndStock) {
    struct Case {
        double cash;
        int carried, stock, limit;
    };
    const Case cases[] = {
        {1'000, 98, 50, 2}, {1'000, 90, 50, 3}, {1'000, 0, 0, 0}, {1'000, 100, 50, 0},
        {900, 0, 50, 3},    {899, 0, 50, 2},    {0, 0, 50, 0},    {5e15, 0, 50, 50},
    };
    for (const auto& [cash, carried, stock, limit] : cases) {
        Player player(Mode::days60);
        WeaponState& ak = player.state().weapons[Weapon::ak];
        ak.cost = 300;
        ak.stock = stock;
        player.state().money = cash;
        // The load is another weapon, so it uses up room without giving the player any AK-47s.
        load_cargo(player, Weapon::rpg7, carried);
        EXPECT_EQ(ak.maxbuy, limit) << "$" << cash << ", carrying " << carried;
    }
}

TEST(Trades, TheAmountIsTheSlidersShareOfTheLimitAndAtLeastOne) {
    Player player(Mode::days60);
    // Cash would allow 11 and the load 100, so the stock of 7 sets the limit. The slider at 190
    // gives 0.3 × 7 = 2.1, rounded to 2, and at 240 it gives 3.5, rounded up to 4. The far left
    // would give 0 but is raised to 1.
    player.state().weapons[Weapon::ak].stock = 7;
    player.tap(slot1);

    const std::pair<double, int> amounts[] = {{115, 1}, {190, 2}, {240, 4}, {365, 7}};
    for (const auto& [x, amount] : amounts) {
        slide_to(player, x);
        EXPECT_EQ(player.ctrl().dialogs[Weapon::ak].buyamount, amount) << "at " << x;
    }
}

TEST(Trades, PurchasesAddUpInTheCostBasisAndASaleTakesItsShareOut) {
    Player player(Mode::days60);
    WeaponState& rpg = player.state().weapons[Weapon::rpg7];
    rpg.cost = 1'000;
    player.tap(slot3);
    // The slider stands at (265 - 115) / 250 = 0.6, and $5,000 buys at most 5, so the purchase is
    // 3 units for $3,000.
    slide_to(player, 265);
    player.tap(spot::confirm);
    EXPECT_THAT(position(player, Weapon::rpg7), FieldsAre(3, 122, 3'000, 2'000, 3));

    rpg.cost = 1'802;
    player.tap(slot3);
    // With units already held, the dialog must be told to buy; the sale below needs no such tap.
    // The remaining $2,000 pays for one unit at $1,802, which brings the basis to 4,802.
    player.tap(spot::buy_row);
    player.tap(spot::confirm);
    EXPECT_THAT(position(player, Weapon::rpg7), FieldsAre(4, 121, 4'802, 198, 4));

    player.tap(slot3);
    // The slider at 0.26 of 4 units gives 1. The sale brings in $1,802 and takes a quarter of the
    // basis with it: 4,802 × 3 / 4 = 3,601.5.
    slide_to(player, 180);
    player.tap(spot::confirm);
    EXPECT_THAT(position(player, Weapon::rpg7), FieldsAre(3, 122, 3'601.5, 2'000, 3));
    EXPECT_FALSE(player.ctrl().trade_dialog_open());
    EXPECT_EQ(player.ctrl().sliderpercent, 1);
}

TEST(Trades, SellingOutLeavesNoSpeckOfTheCostBasis) {
    Player player(Mode::days60);
    player.state().money = 0;
    player.state().weapons[Weapon::ak].average = 29;  // 29 / 7 * 7 is a hair over 29
    load_cargo(player, Weapon::ak, 7);

    player.tap(slot1);
    // The slider is at its full setting, so one confirmation sells all 7 at $424, or $2,968. The
    // basis must then be exactly 0: a tiny remainder would fail the comparison and would be
    // carried into the next purchase.
    player.tap(spot::confirm);
    EXPECT_THAT(position(player, Weapon::ak), FieldsAre(0, 132, 0, 2'968, 0));
}

TEST(Trades, EveryWeaponIsBoughtFromItsOwnPageAndSlot) {
    const Lines pages[] = {
        {"AK-47", "AUG-A1", "RPG-7", "AR-15"},        {"MP5", "USAS-12", "Barrett", "9mm"},
        {"Desert Eagle", "M-16", "UZI", "U-MG"},      {"P90", "SIG 556", "SR25", "G36"},
        {"ACR", "Stun Grenade", "LMG-72", "Grenade"}, {"Nuke", "M240 SAW", "Minigun", "Railgun"},
    };
    Player player(Mode::days60);
    unlock_every_tier(player);
    player.state().money = 100'000'000;
    // One unit in stock makes each purchase a single unit, so the 24 weapons together stay within
    // the load, and the cash covers even the Nuke.
    for (WeaponState& weapon : player.state().weapons) weapon.stock = 1;

    int page = 0;
    for (const Lines& expected : pages) {
        player.show_page(++page);
        Lines bought;
        // The slots are tapped down the left column and then down the right, which is the order of
        // the names in the table above.
        for (const Point slot : {Point{100, 215}, {100, 390}, {325, 215}, {325, 390}}) {
            player.tap(slot);
            player.tap(spot::confirm);
            for (const WeaponInfo& weapon : weapon_catalogue) {
                // Taking the held units away after each purchase means the search finds just the
                // newest one. A slot that bought nothing leaves a gap in the list, and the
                // comparison fails.
                const int held = std::exchange(player.state().weapons[weapon.id].held, 0);
                if (held > 0) bought.emplace_back(weapon.name);
            }
        }
        EXPECT_EQ(bought, expected);
    }
}

}  // namespace
}  // namespace hotcargo::test
