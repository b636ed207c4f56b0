// Turning pages and unlocking tiers.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

// Two taps to the right lead to page 3, the first locked one. In each round the first tap is
// refused, the purchase unlocks the tier and the last tap moves on. On page 6 that last tap has
// nowhere to go, so the page stays at 6.
TEST(PageTurns, StopAtTheFirstPageAndAtEachLockedTier) {
    Player player(Mode::days60);
    player.tap(spot::left_arrow);
    EXPECT_EQ(player.state().page, 1);
    player.tap(spot::right_arrow);
    player.tap(spot::right_arrow);

    for (int page = 3; page <= 6; ++page) {
        player.tap(spot::right_arrow);
        EXPECT_EQ(player.state().page, page);
        player.state().money = 1e8;
        player.tap(spot::purchase);
        player.tap(spot::right_arrow);
    }
    EXPECT_EQ(player.state().page, 6);
    EXPECT_EQ(player.saved("page"), 6);

    player.tap(spot::left_arrow);
    EXPECT_EQ(player.saved("page"), 5);
}

// Page 2 matters because the left arrow does nothing on page 1, and the test would then pass with
// no cover at all.
TEST(PageTurns, WaitForADialogTheMapAndTheSmallMenu) {
    using Cover = void (*)(Player&);
    const Cover covers[] = {
        [](Player& player) { player.tap(slot2); },
        [](Player& player) { player.tap(spot::travel_half); },
        [](Player& player) { player.menu(); },
    };
    for (const Cover cover : covers) {
        Player player(Mode::days60);
        player.show_page(2);
        cover(player);
        player.tap(spot::left_arrow);
        EXPECT_EQ(player.state().page, 2);
    }
}

// Cash equal to the price is refused and one dollar more is enough, so the comparison is strict:
// 50,001 - 50,000 leaves 1, which is also what gets saved. A further tap with 1e8 takes nothing,
// since the tier is already open.
TEST(TierUnlock, TakesMoreCashThanItsPriceAndIsPaidOnce) {
    const struct {
        int page;
        Tier tier;
        double price;
    } tiers[] = {
        {3, Tier::tier2, 50'000},
        {4, Tier::tier3, 1'000'000},
        {5, Tier::tier4, 10'000'000},
        {6, Tier::tier5, 50'000'000},
    };
    Player player(Mode::days60);

    for (const auto& [page, tier, price] : tiers) {
        SCOPED_TRACE(page);
        player.show_page(page);
        player.state().money = price;
        player.tap(spot::purchase);
        EXPECT_FALSE(player.state().tiers[tier]);

        player.state().money = price + 1;
        player.tap(spot::purchase);
        EXPECT_TRUE(player.state().tiers[tier]);
        EXPECT_EQ(player.saved("money"), 1);

        player.state().money = 1e8;
        player.tap(spot::purchase);
        EXPECT_EQ(player.state().money, 1e8);
    }
}

// The point (320, 374) lies both in St. Louis' box on the map and in the purchase box of a locked
// page. The cash exceeds the 50,000,000 asked on page 6, so only the unlock's long wait after
// another tap keeps the second tap from paying.
TEST(TierUnlock, IsNotBoughtByTheSecondHalfOfADoubleTapOnTheMap) {
    const Point st_louis{320, 374};
    Player player(Mode::days60);
    player.state().money = 1e8;
    player.show_page(6);
    player.tap(spot::travel_half);

    player.press(st_louis);
    player.release();
    player.wait(8);
    player.tap(st_louis);
    EXPECT_EQ(player.state().room_at, Room::st_louis);
    EXPECT_EQ(player.state().money, 1e8);
}

// slot4 lies inside the purchase box. Unlocking uncovers a weapon at the very point pressed, and
// that press may not count twice. A new press on the same spot then opens the buy dialog.
TEST(TierUnlock, OpensNoDialogOfTheWeaponThatAppearsUnderThePress) {
    Player player(Mode::days60);
    player.state().money = 1e6;
    player.show_page(3);

    player.press(slot4);
    EXPECT_TRUE(player.state().tiers[Tier::tier2]);
    EXPECT_FALSE(player.ctrl().trade_dialog_open());

    player.press(slot4);
    EXPECT_TRUE(player.ctrl().dialogs[Weapon::umg].yes);
}

}  // namespace
}  // namespace hotcargo::test
